// The settings file as a window run uses it: read at the start, overridden by the
// command line, and written back when the player changes a setting in the window.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "app/application.h"
#include "app/command_line.h"
#include "app/settings.h"
#include "host/window_hosting.h"
#include "platform/file_system.h"

namespace wendle {

class WindowSettings : public WindowOptionSource {
public:
    // Reads the file at `path` (none: no file, the defaults), saying on standard error
    // what could not be read; a change is written back through `files`.
    WindowSettings(std::optional<std::filesystem::path> path, std::unique_ptr<FileSystem> files);

    // The window's options: the file's settings under the command line's. They tell this
    // object of the player's changes, so it must outlive the host they open.
    WindowOptions options(const CommandLine& line) override;
    bool rewind(const CommandLine& line) const override { return line.rewind || settings_.rewind; }

    const Settings& settings() const { return settings_; }

private:
    void change(const WindowChange& change);

    std::optional<std::filesystem::path> path_;
    std::unique_ptr<FileSystem> files_;
    Settings settings_;
    bool saveFailed_ = false;
};

}  // namespace wendle
