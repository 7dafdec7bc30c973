// The atomic write: the names its temporaries take and pass over, why a failed step says
// it failed, and the piece-by-piece write that completes its header at the end.
#include "platform/atomic_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "support/crash_every_step.h"

namespace wendle {
namespace {

using testing::CrashFileSystem;

const std::filesystem::path Target = "/config/wendle/settings.ini";
constexpr std::string_view OldBytes = "volume = 40\n";
constexpr std::string_view NewBytes = "volume = 70\nmute = yes\n";

CrashFileSystem withOldFile() {
    CrashFileSystem files;
    files.put(Target, OldBytes);
    return files;
}

TEST(TemporaryNames, AreOursOnlyInTheirExactPattern) {
    struct Case {
        const char* file;
        const char* of;
        bool ours;
    };
    const Case cases[] = {
        {".LVl1.LVL.k3x9q2.tmp", "LVl1.LVL", true},
        {"LVl1.LVL.tmp", "LVl1.LVL", true},  // the fixed name earlier versions used
        {".LVl1.LVL.bak.k3x9q2.tmp", "LVl1.LVL.bak", true},
        {".LVl1.LVL.bak.k3x9q2.tmp", "LVl1.LVL", false},  // the .bak's, not the level's
        {".LVl1.LVL.k3x9q2.tmp", "LVl1.LVL.bak", false},
        {".LVl12.LVL.k3x9q2.tmp", "LVl1.LVL", false},
        {".LVl1.LVLx.k3x9q2.tmp", "LVl1.LVL", false},
        {".LVl1.LVL..tmp", "LVl1.LVL", false},
        {".LVl1.LVL.k3-9.tmp", "LVl1.LVL", false},
        {"LVl1.LVL.k3x9q2.tmp", "LVl1.LVL", false},
        {".LVl1.LVL.k3x9q2", "LVl1.LVL", false},
        {"LVl1.LVL", "LVl1.LVL", false},
        {"LVl1.LVL.bak", "LVl1.LVL", false},
    };
    for (const Case& c : cases) EXPECT_EQ(isTemporaryOf(c.file, c.of), c.ours) << c.file << " of " << c.of;

    const std::filesystem::path temporary = temporaryPathFor(Target, "k3x9q2");
    EXPECT_EQ(temporary.parent_path(), Target.parent_path());
    EXPECT_TRUE(isTemporaryOf(temporary.filename().string(), "settings.ini")) << temporary;
}

// Whatever already has a name the write could use is passed over and left as it was.
TEST(AtomicWriteNames, PassesOverEveryNameTakenAndLeavesItAlone) {
    CrashFileSystem files = withOldFile();
    const std::vector<std::filesystem::path> taken{temporaryPathFor(Target, "t1"), temporaryPathFor(Target, "t2"),
                                                   Target.string() + ".tmp"};
    for (const auto& path : taken) files.put(path, "someone else's");
    ASSERT_EQ(writeFileAtomically(files, Target, NewBytes), std::nullopt);
    EXPECT_EQ(files.contents(Target), NewBytes);
    for (const auto& path : taken) EXPECT_EQ(files.contents(path), "someone else's") << path;
    EXPECT_EQ(files.names(Target.parent_path()).size(), taken.size() + 1);
}

TEST(AtomicWriteNames, GivesUpWhenNameAfterNameIsTaken) {
    CrashFileSystem files = withOldFile();
    for (int n = 1; n <= 64; ++n) files.put(temporaryPathFor(Target, "t" + std::to_string(n)), "planted");
    const std::optional<std::string> failed = writeFileAtomically(files, Target, NewBytes);
    ASSERT_TRUE(failed);
    EXPECT_EQ(*failed, "no free name for a temporary file beside settings.ini");
    EXPECT_EQ(files.contents(Target), OldBytes);
}

// Each step failing for each cause: the reason people can act on, the old file whole,
// nothing left beside it.
TEST(AtomicWriteErrors, SayWhyAndLeaveTheOldFileWhole) {
    struct Cause {
        int error;
        const char* says;  // "%s" stands for the step
    };
    const Cause causes[] = {
        {ENOSPC, "the disk is full"},  {EDQUOT, "the disk is full"}, {EROFS, "the disk is read-only"},
        {EACCES, "permission denied"}, {EPERM, "permission denied"}, {EIO, "input/output error"},
        {0, "cannot %s settings.ini"},
    };
    // Counted in the write's own order: open, write, flush, close, rename.
    const char* const steps[] = {"create a file beside", "write", "flush", "close", "rename"};
    for (const Cause& cause : causes) {
        for (int step = 1; step <= 5; ++step) {
            SCOPED_TRACE(std::string(steps[step - 1]) + " failing with " + std::to_string(cause.error));
            CrashFileSystem files = withOldFile();
            files.failAtStep(step, cause.error);
            const std::optional<std::string> failed = writeFileAtomically(files, Target, NewBytes);
            std::string says = cause.says;
            if (const auto at = says.find("%s"); at != std::string::npos) says.replace(at, 2, steps[step - 1]);
            EXPECT_EQ(failed, says);
            EXPECT_EQ(files.contents(Target), OldBytes);
            EXPECT_EQ(files.names(Target.parent_path()), std::vector<std::string>{"settings.ini"});
        }
    }
}

// A long file written in pieces, its first bytes completed last, as the sound file's are.
void writeInPieces(CrashFileSystem& files) {
    AtomicWrite write(files, Target);
    ASSERT_TRUE(write.write("HEAD????"));
    ASSERT_TRUE(write.write("body one "));
    ASSERT_TRUE(write.write("body two"));
    ASSERT_TRUE(write.writeAt(4, "0017"));
    ASSERT_EQ(write.commit(), std::nullopt);
}

TEST(AtomicWriteInPieces, ACrashAtAnyStepLeavesTheOldFileOrTheWholeNewOne) {
    testing::crashAtEveryStep(withOldFile(), writeInPieces, [](const CrashFileSystem& after, bool returned) {
        const std::optional<std::string> now = after.contents(Target);
        if (returned) {
            EXPECT_EQ(now, "HEAD0017body one body two");
        } else {
            EXPECT_TRUE(now == OldBytes || now == "HEAD0017body one body two") << now.value_or("(none)");
        }
    });
}

TEST(AtomicWriteInPieces, OneDroppedOrFailedHalfWayLeavesNothingNew) {
    CrashFileSystem dropped = withOldFile();
    {
        AtomicWrite write(dropped, Target);
        ASSERT_TRUE(write.write("HEAD????body"));
    }
    EXPECT_EQ(dropped.contents(Target), OldBytes);
    EXPECT_EQ(dropped.names(Target.parent_path()), std::vector<std::string>{"settings.ini"});

    CrashFileSystem full = withOldFile();
    AtomicWrite write(full, Target);
    full.failAtStep(full.steps() + 2, ENOSPC);  // the second piece
    EXPECT_TRUE(write.write("HEAD????"));
    EXPECT_FALSE(write.write("body"));
    EXPECT_FALSE(write.writeAt(4, "0004"));
    EXPECT_EQ(write.failure(), "the disk is full");
    EXPECT_EQ(write.commit(), "the disk is full");
    EXPECT_EQ(full.contents(Target), OldBytes);
    EXPECT_EQ(full.names(Target.parent_path()), std::vector<std::string>{"settings.ini"});
}

}  // namespace
}  // namespace wendle
