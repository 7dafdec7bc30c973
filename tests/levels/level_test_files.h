// Level files for tests: a throw-away data folder and level texts built from codes.
#pragma once

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace wendle::testing {

// A data folder of its own under the system's temporary folder, removed afterwards.
class TempDataFolder {
public:
    TempDataFolder() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("wendle-levels-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_ / "old");
    }
    ~TempDataFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    // Writes DATA/old/<name>, e.g. "LVl1.LVL".
    void writeLevel(const std::string& name, std::string_view bytes) const {
        std::ofstream(root_ / "old" / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

// One code per line with carriage-return line-feed ends, as level files usually are.
inline std::string levelText(const std::vector<std::string>& codes) {
    std::string text;
    for (const std::string& code : codes) text += code + "\r\n";
    return text;
}

// `count` copies of one code.
inline std::vector<std::string> repeated(const std::string& code, int count) {
    return std::vector<std::string>(static_cast<std::size_t>(count), code);
}

inline std::vector<std::string> joined(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace wendle::testing
