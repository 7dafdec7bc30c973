// Reads the items of a level file one at a time, sequentially, by the rules of the
// game's sequential input: skipped spaces, quoted items, comma and carriage-return
// ends, dropped line feeds and NULs, Ctrl-Z as the end of the file.
#pragma once

#include <cstddef>
#include <optional>
#include <streambuf>
#include <string>
#include <string_view>

namespace wendle {

class LevelFileReader {
public:
    // Items are kept up to this many characters and the rest of a longer one is read
    // and dropped, so a file of one endless item costs no memory. A tile code is one
    // character, so a cut item still matches none.
    static constexpr std::size_t MaxItemLength = 255;

    explicit LevelFileReader(std::streambuf& source) : source_(source) {}

    // The next item, or nothing when only spaces are left before the end of the file
    // (the caller reports that as "Input past end of file").
    std::optional<std::string> nextItem();
    // The same into `item`, replacing its text; false where nextItem gives nothing. A
    // repaint reads a hundred items into one string this way.
    bool readItem(std::string& item);

private:
    int peek();
    int take();
    void quotedItem(std::string& text);
    void plainItem(std::string& text);
    void skipSpaces();

    std::streambuf& source_;
    bool ended_ = false;
};

// A read-only stream buffer over bytes in memory, for tests, tools and fuzzers.
class ByteViewBuffer : public std::streambuf {
public:
    explicit ByteViewBuffer(std::string_view bytes) {
        char* begin = const_cast<char*>(bytes.data());  // never written: no put area
        setg(begin, begin, begin + bytes.size());
    }
};

}  // namespace wendle
