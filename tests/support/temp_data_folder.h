// A throw-away data folder for tests: its own folder under the system's temporary one,
// with the old/ folder the level catalogue names, removed when the test is done.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

namespace wendle::testing {

class TempDataFolder {
public:
    TempDataFolder() {
        // Tests run in parallel processes, and one test may make several folders.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("wendle-data-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_ / "old");
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Writes DATA/<relative>, e.g. "wendle.PED" or "old/LVl1.LVL".
    void write(const std::string& relative, std::string_view bytes) const {
        std::ofstream(path_ / relative, std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Writes DATA/old/<name>, e.g. "LVl1.LVL".
    void writeLevel(const std::string& name, std::string_view bytes) const { write("old/" + name, bytes); }

    const std::filesystem::path& path() const { return path_; }

    // Fills it with a copy of another data folder (the shipped one, say), for a test that
    // changes its files.
    void copyFrom(const std::filesystem::path& folder) const {
        std::filesystem::copy(
            folder, path_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }

private:
    std::filesystem::path path_;
};

}  // namespace wendle::testing
