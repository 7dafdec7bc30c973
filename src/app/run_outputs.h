// What a run writes when it ends (--screen, --state, --record), checked before it starts,
// and the window's options a run opens its window with.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>

#include "app/application.h"
#include "app/command_line.h"
#include "app/state_file.h"
#include "demo/demo_recorder.h"
#include "host/output_file.h"
#include "host/window_hosting.h"

namespace wendle {

constexpr int RunFailure = 1;  // the exit status of a run that failed

// A file named on the command line that cannot be read or written is a bad command line.
class BadArgument : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Fails before the game starts rather than after a long run that then cannot be saved.
void checkWritable(RunOutputs* outputs, const std::optional<std::filesystem::path>& path);

// Writes the files asked for; returns false (after saying why) when one could not be written.
bool writeOutputs(RunOutputs* outputs, const CommandLine& line, const StateReport& report,
                  const DemoRecorder* recorder);

// A window run without settings takes its options from the command line alone.
WindowOptions windowOptions(const CommandLine& line, WindowOptionSource* settings);

}  // namespace wendle
