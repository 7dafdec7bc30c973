// --speed: slow play, a share of the frame rate in per cent.
#pragma once

#include <CLI/CLI.hpp>

namespace wendle {

// Adds --speed to the option table, read into `percent`: decimal digits only, from
// SlowestSpeedPercent to FullSpeedPercent.
void addSpeedOption(CLI::App& app, int& percent);

}  // namespace wendle
