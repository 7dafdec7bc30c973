// The one reader of outside files: a regular file is read whole up to its cap; anything
// else (a pipe, a device, a folder, a file past the cap) is refused at once, saying why.
#include "platform/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "support/temp_data_folder.h"

namespace wendle {
namespace {

using testing::TempDataFolder;

constexpr ReadLimit Small{16, "a small file"};

// The reason a read was refused; none when it was read.
std::optional<std::string> refusalOf(const std::filesystem::path& path, ReadLimit limit = Small) {
    try {
        readRegularFile(path, limit);
    } catch (const FileReadError& error) {
        return error.reason();
    }
    return std::nullopt;
}

TEST(RegularFile, ReadsARegularFileWholeUpToItsCap) {
    TempDataFolder folder;
    for (const std::string bytes : {std::string(), std::string("a\0b\r\n", 5), std::string(Small.bytes, 'x')}) {
        folder.write("file", bytes);
        EXPECT_EQ(readRegularFile(folder.path() / "file", Small), bytes);
    }
}

TEST(RegularFile, RefusesWhatIsNoFileToRead) {
    TempDataFolder folder;
    folder.write("over", std::string(Small.bytes + 1, 'x'));
    ASSERT_EQ(::mkfifo((folder.path() / "pipe").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    const Case cases[] = {
        {folder.path() / "over", "larger than 16 bytes, more than a small file holds"},
        {folder.path() / "old", "a folder, not a file"},
        {folder.path() / "pipe", "a pipe, not a file"},
        {"/dev/zero", "a device, not a file"},
        {folder.path() / "missing", "No such file or directory"},
    };
    for (const Case& c : cases) {
        // A pipe with no writer must not hold the reader (else ctest's time-out ends it).
        EXPECT_EQ(refusalOf(c.path), c.reason) << c.path;
    }
}

TEST(RegularFile, TheMessageNamesThePathAndTheReason) {
    try {
        readRegularFile("/dev/zero", Small);
        FAIL() << "read /dev/zero";
    } catch (const FileReadError& error) {
        EXPECT_STREQ(error.what(), "cannot read /dev/zero: a device, not a file");
    }
}

TEST(RegularFile, CapsReadAsPeopleCountThem) {
    EXPECT_EQ(sizeText(64 * 1024), "64 KiB");
    EXPECT_EQ(sizeText(2 * 1024 * 1024), "2 MiB");
    EXPECT_EQ(sizeText(1000), "1000 bytes");
}

}  // namespace
}  // namespace wendle
