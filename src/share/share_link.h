// Links: where the page lives, with ?level=CODE (a level) or ?run=CODE (a run); and the
// code inside a pasted link.
#pragma once

#include <string>
#include <string_view>

namespace wendle {

// The page's address when nothing else says where it lives (--share-base, the settings
// file's share_base). The one place it is written.
inline constexpr std::string_view DefaultShareBase = "https://wendle.example.org/";

// base + "?level=" + code; a base that already has a query gains "&level=".
std::string shareLinkOf(std::string_view base, std::string_view code);

// The code a person pasted: the text itself, or the level parameter of a link. Spaces
// around it are dropped. The result is not checked; readShareCode does that.
std::string shareCodeInText(std::string_view text);

// base + "?run=" + code, as shareLinkOf joins it.
std::string runLinkOf(std::string_view base, std::string_view code);

// The run parameter of a link, as shareCodeInText finds the level one.
std::string runCodeInText(std::string_view text);

}  // namespace wendle
