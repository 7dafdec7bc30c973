// What a run writes when it ends, and the window's options it opens with.
#include "app/run_outputs.h"

#include <iostream>

#include "host/png_writer.h"

namespace wendle {

// Fails before the game starts rather than after a long run that then cannot be saved.
// Leaves no trace: the probe is a temporary file of the writer's own, removed at once.
void checkWritable(RunOutputs* outputs, const std::optional<std::filesystem::path>& path) {
    if (!path) return;
    if (outputs == nullptr) throw BadArgument("this build writes no files: " + path->string());
    try {
        outputs->check(*path);
    } catch (const std::runtime_error& error) {
        throw BadArgument(error.what());
    }
}

// A window run without settings takes its options from the command line alone.
WindowOptions windowOptions(const CommandLine& line, WindowOptionSource* settings) {
    WindowOptions options;
    if (settings != nullptr) {
        options = settings->options(line);
    } else {
        options.framesPerSecond = line.framesPerSecond;
        options.scale = line.scale;
        options.fullscreen = line.fullscreen;
        options.squarePixels = line.squarePixels;
        options.keysByPosition = line.keysByPosition;
        options.colourAssist = line.colourAssist;
        options.ghost = line.ghost;
    }
    options.speedPercent = line.speedPercent;
    return options;
}

// Writes the files asked for; returns false (after saying why) when one could not be written.
bool writeOutputs(RunOutputs* outputs, const CommandLine& line, const StateReport& report,
                  const DemoRecorder* recorder) {
    bool written = true;
    auto attempt = [&written](auto&& write) {
        try {
            write();
        } catch (const std::exception& error) {
            std::cerr << "wendle: " << error.what() << '\n';
            written = false;
        }
    };
    if (line.screen) {
        attempt([&] {
            auto picture = pictureOf(report.display);
            if (!picture)
                throw std::runtime_error("no screen mode was set: no picture written to " + line.screen->string());
            outputs->write(*line.screen, encodeIndexedPng(*picture), "");
        });
    }
    if (line.state) attempt([&] { outputs->write(*line.state, stateFileText(report), ""); });
    if (recorder != nullptr && line.record) {
        attempt([&] { outputs->write(*line.record, recorder->text(), "the demo file"); });
    }
    return written;
}

}  // namespace wendle
