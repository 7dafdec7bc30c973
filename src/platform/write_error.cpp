// The few causes people can act on get words of their own; the rest keep the system's.
#include "platform/write_error.h"

#include <cctype>
#include <cerrno>
#include <system_error>
#include <utility>

namespace wendle {

std::string writeErrorText(int errorNumber) {
    switch (errorNumber) {
        case 0: return {};
        case ENOSPC:
        case EDQUOT: return "the disk is full";
        case EROFS: return "the disk is read-only";
        case EACCES:
        case EPERM: return "permission denied";
        default: break;
    }
    std::string text = std::error_code(errorNumber, std::generic_category()).message();
    // Mid-sentence: "Input/output error" reads as "input/output error".
    if (text.size() > 1 && std::isupper(static_cast<unsigned char>(text[0])) &&
        std::islower(static_cast<unsigned char>(text[1]))) {
        text[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
    }
    return text;
}

std::string writeErrorTextOr(int errorNumber, std::string fallback) {
    std::string why = writeErrorText(errorNumber);
    return why.empty() ? std::move(fallback) : why;
}

}  // namespace wendle
