// A data folder of the fuzzer process's own, removed when the fuzzer exits.
#pragma once

#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

namespace wendle::fuzzing {

class TempDataFolder {
public:
    explicit TempDataFolder(const std::string& name)
        : path_(std::filesystem::temp_directory_path() / ("wendle-fuzz-" + name + "-" + std::to_string(getpid()))) {
        std::filesystem::create_directories(path_ / "old");
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace wendle::fuzzing
