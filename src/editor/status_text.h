// The words of the editor's status rows.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/screen.h"

namespace wendle {

struct EditorStatus;

// The other levels whose catalogue entry names the same file as `level`'s, as the game
// numbers them (0 to 21).
std::vector<int> levelsSharingFile(int level);

// "LVl11.LVL, also levels 9 16" or "LVl1.LVL, no other level", the levels as the screen
// numbers them.
std::string sharingText(int level, std::string_view fileName);

// The file and who shares it; saved and proven with the cursor's cell; the message
// over the last two rows, broken at blanks.
std::array<std::string, StatusRowCount> statusRows(const EditorStatus& status, std::string_view fileName);

// Breaks `text` into rows of at most `width` characters at blanks.
std::array<std::string, 2> messageRows(std::string_view text, std::size_t width);

}  // namespace wendle
