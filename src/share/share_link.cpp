// Links are plain text work: no address is ever opened.
#include "share/share_link.h"

namespace wendle {

namespace {

// Joins a code to a base address and finds it again in pasted text, using the same parameter name
// both ways. Neither direction decodes escapes or checks the code.
constexpr std::string_view LevelParameter = "level=";

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::string shareLinkOf(std::string_view base, std::string_view code) {
    const char joint = base.find('?') == std::string_view::npos ? '?' : '&';
    return std::string(base) + joint + std::string(LevelParameter) + std::string(code);
}

std::string shareCodeInText(std::string_view text) {
    text = trimmed(text);
    const std::size_t query = text.find('?');
    if (query == std::string_view::npos) return std::string(text);
    std::string_view rest = text.substr(query + 1);
    // The fragment is cut first, so "page?x=1&level=W1.ab#top" is searched as "x=1&level=W1.ab":
    // "x=1" is passed over and "W1.ab" returned.
    rest = rest.substr(0, rest.find('#'));
    while (!rest.empty()) {
        const std::size_t end = rest.find('&');
        const std::string_view parameter = rest.substr(0, end);
        // The name must open the parameter, so "sublevel=" does not match; of several level
        // parameters the first wins.
        if (parameter.starts_with(LevelParameter)) return std::string(parameter.substr(LevelParameter.size()));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    return std::string(text);  // a link without a level: refused as the text it is
}

}  // namespace wendle
