// Every reader of a file from outside, handed what is no file to read (a pipe with no
// writer, an endless device, a folder, a file one byte past its cap): each refuses at
// once, saying why, and reads no further.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/settings_file.h"
#include "demo/demo_script.h"
#include "host/disk_file_system.h"
#include "host/pictures_folder.h"
#include "platform/read_limits.h"
#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::TempDataFolder;
namespace fs = std::filesystem;

// What a reader said of the file at `path`: empty when it took the file without a word.
using Refusal = std::function<std::string(const fs::path& path)>;

struct Reader {
    const char* name;
    ReadLimit limit;
    Refusal refusal;
    std::string fileName = "file";  // the name the reader looks for in its folder
    bool saysWhy = true;            // false: the caller words it ("Cannot read LVl1.LVL")
};

std::string demoRefusal(const fs::path& path) {
    try {
        loadDemo(path);
    } catch (const DemoError& error) {
        return error.what();
    }
    return "";
}

std::string editorRefusal(const fs::path& path) {
    return makeDiskFileSystem()->read(path) ? "" : "cannot read " + path.string();
}

// user-dirs.dirs is looked for in the configuration folder; a refused one leaves the
// default pictures folder, and a line on standard error.
std::string userDirsRefusal(const fs::path& path) {
    ::testing::internal::CaptureStderr();
    const auto folder = picturesFolder({"", path.parent_path().string(), "/home/player"});
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(folder, fs::path("/home/player/Pictures")) << path;
    return said;
}

const std::vector<Reader>& readers() {
    static const std::vector<Reader> table{
        {"the demo", read_limits::Demo, demoRefusal},
        {"the settings", read_limits::Settings, [](const fs::path& path) { return loadSettings(path).warning; }},
        {"the editor's files", read_limits::EditorFile, editorRefusal, "file", false},
        {"user-dirs.dirs", read_limits::UserDirs, userDirsRefusal, "user-dirs.dirs"},
    };
    return table;
}

struct FileKind {
    const char* name;
    std::string reason;
    std::function<fs::path(const TempDataFolder&, const Reader&)> make;
};

fs::path madeIn(const TempDataFolder& folder, const Reader& reader) { return folder.path() / reader.fileName; }

const std::vector<FileKind>& kinds() {
    static const std::vector<FileKind> table{
        {"a pipe with no writer", "a pipe, not a file",
         [](const TempDataFolder& folder, const Reader& reader) {
             const fs::path path = madeIn(folder, reader);
             EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
             return path;
         }},
        {"a folder", "a folder, not a file",
         [](const TempDataFolder& folder, const Reader& reader) {
             const fs::path path = madeIn(folder, reader);
             fs::create_directory(path);
             return path;
         }},
        {"a file past the cap", "larger than",
         [](const TempDataFolder& folder, const Reader& reader) {
             const fs::path path = madeIn(folder, reader);
             folder.write(reader.fileName, "");
             fs::resize_file(path, reader.limit.bytes + 1);  // sparse: no time spent writing it
             return path;
         }},
    };
    return table;
}

TEST(FileReaders, EachRefusesWhatIsNoFileToReadAtOnceSayingWhy) {
    for (const Reader& reader : readers()) {
        for (const FileKind& kind : kinds()) {
            TempDataFolder folder;
            const fs::path path = kind.make(folder, reader);
            // A reader that waits on the pipe's writer holds the suite until ctest's time-out.
            const std::string message = reader.refusal(path);
            EXPECT_NE(message.find(path.string()), std::string::npos)
                << reader.name << ", " << kind.name << ": " << message;
            if (reader.saysWhy) {
                EXPECT_NE(message.find(kind.reason), std::string::npos)
                    << reader.name << ", " << kind.name << ": " << message;
            }
        }
    }
}

TEST(FileReaders, EachTakesAFileAsLargeAsItsCap) {
    for (const Reader& reader : readers()) {
        TempDataFolder folder;
        const fs::path path = madeIn(folder, reader);
        folder.write(reader.fileName, std::string(reader.limit.bytes, '\n'));  // blank lines: nothing to complain of
        EXPECT_EQ(reader.refusal(path), "") << reader.name;
    }
}

TEST(FileReaders, AnEndlessDeviceIsRefusedWithoutReadingIt) {
    EXPECT_EQ(demoRefusal("/dev/zero"), "cannot read /dev/zero: a device, not a file");
    EXPECT_EQ(loadSettings("/dev/zero").warning,
              "wendle: cannot read /dev/zero: a device, not a file; the settings keep their defaults");
    EXPECT_FALSE(makeDiskFileSystem()->read("/dev/zero"));
}

}  // namespace
}  // namespace wendle
