// The item rules of the game's sequential text input, byte by byte.
#include "levels/level_file_reader.h"

#include <algorithm>

namespace wendle {

namespace {

constexpr int EndOfFile = std::char_traits<char>::eof();
constexpr int CtrlZ = 26;
constexpr char Quote = '"';
constexpr char Comma = ',';
constexpr char CarriageReturn = '\r';
constexpr char LineFeed = '\n';
constexpr char Space = ' ';
constexpr char Tab = '\t';
constexpr char Nul = '\0';

// Collects a plain item: leading tabs are dropped, trailing spaces held back until a
// later character shows they were not trailing, and the text is cut at the limit.
class PlainText {
public:
    explicit PlainText(std::string& text) : text_(text) { text_.clear(); }
    void add(char c) {
        if (!started_ && c == Tab) return;
        started_ = true;
        if (c == Space) {
            ++pendingSpaces_;
            return;
        }
        if (pendingSpaces_ > 0) text_.append(std::min(pendingSpaces_, room()), Space);
        pendingSpaces_ = 0;
        if (room() > 0) text_ += c;
    }

private:
    std::size_t room() const { return LevelFileReader::MaxItemLength - text_.size(); }

    std::string& text_;
    std::size_t pendingSpaces_ = 0;
    bool started_ = false;
};

}  // namespace

int LevelFileReader::peek() {
    if (ended_) return EndOfFile;
    const int c = source_.sgetc();
    if (c == EndOfFile || c == CtrlZ) {
        ended_ = true;  // Ctrl-Z ends the file: nothing after it is ever read
        return EndOfFile;
    }
    return c;
}

int LevelFileReader::take() {
    const int c = peek();
    if (c != EndOfFile) source_.sbumpc();
    return c;
}

void LevelFileReader::skipSpaces() {
    while (peek() == Space) take();
}

std::optional<std::string> LevelFileReader::nextItem() {
    std::string item;
    if (!readItem(item)) return std::nullopt;
    return item;
}

bool LevelFileReader::readItem(std::string& item) {
    skipSpaces();
    const int first = peek();
    if (first == EndOfFile) return false;
    if (first == Quote) {
        quotedItem(item);
    } else {
        plainItem(item);
    }
    return true;
}

void LevelFileReader::quotedItem(std::string& text) {
    take();  // the opening quote
    text.clear();
    for (int c = take(); c != EndOfFile && c != Quote; c = take()) {
        if (c != Nul && text.size() < MaxItemLength) text += static_cast<char>(c);
    }
    skipSpaces();
    if (peek() == Comma) {
        take();
    } else if (peek() == CarriageReturn) {
        take();
        if (peek() == LineFeed) take();
    }
}

void LevelFileReader::plainItem(std::string& item) {
    PlainText text(item);
    bool afterDroppedLineFeed = false;
    for (int c = peek(); c != EndOfFile; c = peek()) {
        take();
        if (c == Comma) break;
        if (c == CarriageReturn) {
            // A line feed alone does not end a line, and a carriage return right
            // after such line feeds is swallowed with them.
            if (afterDroppedLineFeed) {
                afterDroppedLineFeed = false;
                continue;
            }
            if (peek() == LineFeed) take();
            break;
        }
        if (c == LineFeed) {
            afterDroppedLineFeed = true;
            continue;
        }
        if (c == Nul) continue;
        afterDroppedLineFeed = false;
        text.add(static_cast<char>(c));
    }
}

}  // namespace wendle
