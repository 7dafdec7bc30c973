/*
 * Cuts a DOS name into parts at its slashes, compares names without regard to case, and joins the
 * parts onto a host path.
 */
#include "platform/game_names.h"

#include <algorithm>
#include <cctype>

namespace wendle {

std::vector<std::string> gameNameParts(std::string_view gameName) {
    if (gameName.size() >= 2 && gameName[1] == ':') gameName.remove_prefix(2);
    std::vector<std::string> parts;
    std::string part;
    for (const char c : gameName) {
        if (c == '\\' || c == '/') {
            // Empty parts are skipped, so leading, doubled and trailing slashes add nothing:
            // "c:\old\\a" gives "old" and "a".
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // The casts matter: tolower is undefined for the negative values a signed char can
               // hold.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::filesystem::path gameNamePath(const std::filesystem::path& root, std::string_view gameName) {
    std::filesystem::path path = root;
    for (const std::string& part : gameNameParts(gameName)) path /= part;
    return path;
}

}  // namespace wendle
