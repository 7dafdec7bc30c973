// Paints a level's tiles from its file into the 12-column grid.
#pragma once

#include <string_view>

namespace wendle {

class Display;
class LevelFileReader;
class Platform;
struct RunState;

// Opens the file of `run.level` through the data folder, paints every tile up to the
// end code and leaves the tile cursor (tileX, tileY) at the end code's cell. A missing
// file or folder, or a file that ends before its end code, throws FatalError.
void paintLevel(Platform& platform, RunState& run);

// The painting itself, from any reader; `fileName` names the file in errors.
void paintTiles(Display& display, LevelFileReader& reader, RunState& run, std::string_view fileName);

}  // namespace wendle
