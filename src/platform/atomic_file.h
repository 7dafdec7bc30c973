// Writing a whole file so that a failure or a crash at any step leaves the old file or the
// new one whole, never a mixture, an empty file or none: the bytes go to a temporary file
// beside it, which is flushed and closed, renamed over the name, and the folder synced.
// The temporary is made new under a name nobody can guess, so nothing planted beside the
// file (a link to another file, say) can turn the write onto something else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wendle {

class FileSystem;

enum class WhenNamed {
    Replace,  // the new file takes the place of whatever has the name
    Keep,     // a file that has the name (or takes it meanwhile) stays; the write fails
};

// One atomic write made a piece at a time, for a file too long to build first (a run's
// sound). Nothing takes the name until commit(); a write dropped before then (destroyed,
// or failed) removes its temporary. Each piece goes straight to the temporary file.
class AtomicWrite {
public:
    // Makes the temporary beside `path`; failure() says why when it could not.
    AtomicWrite(FileSystem& files, std::filesystem::path path, WhenNamed whenNamed = WhenNamed::Replace);
    ~AtomicWrite();
    AtomicWrite(const AtomicWrite&) = delete;
    AtomicWrite& operator=(const AtomicWrite&) = delete;

    // Why the write failed, as people read it ("the disk is full"); nothing while it goes well.
    const std::optional<std::string>& failure() const { return failure_; }
    // Adds bytes at the end; false once anything failed.
    bool write(std::string_view bytes);
    // Writes over bytes already written (a header only complete at the end); false once
    // anything failed.
    bool writeAt(std::uint64_t offset, std::string_view bytes);
    // Flushes, closes and names the file. Nothing on success, else why not.
    std::optional<std::string> commit();

private:
    bool fail(std::string_view step);

    FileSystem& files_;
    std::filesystem::path path_;
    std::optional<std::filesystem::path> temporary_;  // while it is open
    WhenNamed whenNamed_;
    std::optional<std::string> failure_;
};

// Nothing on success, else why it failed, as people read it ("the disk is full"); the
// temporary file of a failed write is removed. The folder must exist. A link at `path` is
// replaced, not followed (see FileSystem::linkTarget for writing through one).
std::optional<std::string> writeFileAtomically(FileSystem& files, const std::filesystem::path& path,
                                               std::string_view bytes, WhenNamed whenNamed = WhenNamed::Replace);

// The temporary a write of `path` uses, given a fresh text: .<name>.<fresh>.tmp beside it.
std::filesystem::path temporaryPathFor(const std::filesystem::path& path, std::string_view fresh);

// Whether a file's name is one a write of the file named `name` may have left behind: our
// temporaries' pattern, or the fixed <name>.tmp earlier versions used.
bool isTemporaryOf(std::string_view fileName, std::string_view name);

}  // namespace wendle
