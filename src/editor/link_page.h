// The page `l` shows: the level's share link, whole, and where it went.
#pragma once

#include <string_view>

namespace wendle {

class Display;

struct LinkPage {
    int level = 0;  // 0 to 21
    std::string_view link;
    bool proven = false;
    bool copied = false;  // on the clipboard
};

void paintLinkPage(Display& display, const LinkPage& page);

}  // namespace wendle
