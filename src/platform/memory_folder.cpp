// The look-up walks the name's folders as the real one does, so a name missing here
// fails with the same message a missing name in a real folder gives.
#include "platform/memory_folder.h"

#include <algorithm>

#include "platform/game_names.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

using Parts = std::vector<std::string>;

bool startsIgnoringCase(const Parts& whole, const Parts& start, std::size_t count) {
    // std::equal gets no end for the second range, so both lists must be known to hold count parts
    // first.
    if (whole.size() < count || start.size() < count) return false;
    return std::equal(start.begin(), start.begin() + static_cast<std::ptrdiff_t>(count), whole.begin(),
                      [](const std::string& a, const std::string& b) { return sameIgnoringCase(a, b); });
}

std::string shownPath(const Parts& parts, std::size_t count) {
    std::filesystem::path path(MemoryFolderName);
    for (std::size_t i = 0; i < count; ++i) path /= parts[i];
    return path.string();
}

}  // namespace

void MemoryFolder::hold(std::string_view gameName, std::string bytes) { add(gameName, std::move(bytes)); }

void MemoryFolder::link(std::string_view gameName, std::filesystem::path file) { add(gameName, std::move(file)); }

void MemoryFolder::add(std::string_view gameName, std::variant<std::string, std::filesystem::path> content) {
    Parts parts = gameNameParts(gameName);
    // Only an exact spelling is replaced; names that differ in case stay as separate entries, in
    // the order they were added.
    std::erase_if(entries_, [&parts](const Entry& entry) { return entry.parts == parts; });
    entries_.push_back(Entry{std::move(parts), std::move(content)});
}

// Tries the exact spelling, then checks the folders from the outermost in, then takes the file in
// any case. The result refers into entries_, so a later hold or link can invalidate it.
const MemoryFolder::Entry& MemoryFolder::find(std::string_view gameName) const {
    const Parts parts = gameNameParts(gameName);
    const auto missing = [gameName, &parts](const char* message, const char* kind, std::size_t count) {
        return FatalError(message, "opening " + std::string(gameName),
                          std::string("no ") + kind + " " + shownPath(parts, count));
    };
    if (parts.empty()) throw missing("File not found", "file name in", 0);
    // Without this pass, "a.lvl" could yield an "A.LVL" that was added earlier.
    const auto exact =
        std::find_if(entries_.begin(), entries_.end(), [&parts](const Entry& e) { return e.parts == parts; });
    if (exact != entries_.end()) return *exact;
    // Folders exist only as the leading parts of entries. For "old\x.lvl" the loop runs once and
    // needs an entry of at least two parts starting with "old"; a file named "old" does not count.
    for (std::size_t folders = 1; folders < parts.size(); ++folders) {
        const bool there = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
            return e.parts.size() > folders && startsIgnoringCase(e.parts, parts, folders);
        });
        if (!there) throw missing("Path not found", "folder", folders);
    }
    // Equal part counts keep a deeper file from matching; among spellings that differ only in
    // case, the first added wins.
    const auto file = std::find_if(entries_.begin(), entries_.end(), [&parts](const Entry& e) {
        return e.parts.size() == parts.size() && startsIgnoringCase(e.parts, parts, parts.size());
    });
    if (file == entries_.end()) throw missing("File not found", "file", parts.size());
    return *file;
}

std::string MemoryFolder::read(std::string_view gameName, ReadLimit limit, const char* refusal) const {
    const Entry& entry = find(gameName);
    const auto refused = [&](const std::string& reason) {
        return FatalError(refusal, "opening " + std::string(gameName), reason);
    };
    if (const auto* bytes = std::get_if<std::string>(&entry.content)) {
        // A file of exactly limit.bytes still passes.
        if (bytes->size() > limit.bytes) {
            throw refused("cannot read " + shownPath(entry.parts, entry.parts.size()) + ": larger than " +
                          sizeText(limit.bytes) + ", more than " + std::string(limit.kind) + " holds");
        }
        return *bytes;
    }
    try {
        // A link is read anew on each call and nothing is kept, so changes to the file on disk
        // show in the next read.
        return readRegularFile(std::get<std::filesystem::path>(entry.content), limit);
    } catch (const FileReadError& error) {
        // Turned into a FatalError with the caller's refusal, so a link that fails to read reports
        // like held bytes that are too large.
        throw refused(error.what());
    }
}

}  // namespace wendle
