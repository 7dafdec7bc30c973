// Links are plain text work: no address is ever opened.
#include "share/share_link.h"

namespace wendle {

namespace {

constexpr std::string_view LevelParameter = "level=";
constexpr std::string_view RunParameter = "run=";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

// The value of the parameter `name` ("level=") in a link, or the text itself.
std::string codeInText(std::string_view text, std::string_view name) {
    text = trimmed(text);
    const std::size_t query = text.find('?');
    if (query == std::string_view::npos) return std::string(text);
    std::string_view rest = text.substr(query + 1);
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view parameter = rest.substr(0, end);
        if (parameter.starts_with(name)) return std::string(parameter.substr(name.size()));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return std::string(text);  // a link without one: refused as the text it is
}

std::string linkOf(std::string_view base, std::string_view parameter, std::string_view code) {
    const char joint = base.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(base) + joint + std::string(parameter) + std::string(code);
}

}  // namespace

std::string shareLinkOf(std::string_view base, std::string_view code) { return linkOf(base, LevelParameter, code); }

std::string shareCodeInText(std::string_view text) { return codeInText(text, LevelParameter); }

std::string runLinkOf(std::string_view base, std::string_view code) { return linkOf(base, RunParameter, code); }

std::string runCodeInText(std::string_view text) { return codeInText(text, RunParameter); }

}  // namespace wendle
