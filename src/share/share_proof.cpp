// The proof's bytes: one entry per key or Shift run, [symbol, repeat flag][repeats][gap],
// where the gap is the number of empty polls after it; a leading gap has symbol 0.
#include "share/share_proof.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/keystrokes.h"

namespace wendle {

namespace {

// Turns demo steps into compact bytes and back. appendProofBytes writes each key or Shift run
// together with the gap after it, and readProofBytes walks the bytes with a ByteCursor and splits
// them into steps again. Symbols stay below 0x80, which leaves the top bit of an entry's first
// byte free for the repeat flag. The reader refuses other spellings of the same steps, so a change
// to what one side writes or accepts needs the same change on the other.
constexpr std::uint8_t LeadingGapSymbol = 0x00;
constexpr std::uint8_t ShiftSymbol = 0x01;
constexpr std::uint8_t RepeatFlag = 0x80;
constexpr std::uint8_t FirstPrintable = 0x20;
constexpr std::uint8_t LastPrintable = 0x7e;
constexpr int VarintBits = 7;
constexpr std::uint8_t VarintMore = 0x80;
constexpr int MaxVarintBytes = 6;  // 42 bits hold MaxStepCount

// A table entry uses either `code` or `scanCode`; keystrokeOf takes a zero `code` to mean the scan
// code counts.
struct SymbolKey {
    std::uint8_t symbol;
    char code;     // the character, or 0 for an extended key
    int scanCode;  // for extended keys
};

// The keys without a printable character, each with a symbol below the printable range.
constexpr std::array<SymbolKey, 18> SymbolKeys{{
    {0x02, 0, keys::ScanUp},
    {0x03, 0, keys::ScanDown},
    {0x04, 0, keys::ScanLeft},
    {0x05, 0, keys::ScanRight},
    {0x08, '\b', 0},
    {0x09, '\t', 0},
    {0x0d, '\r', 0},
    {0x1b, '\x1b', 0},
    {0x10, 0, keys::ScanF1 + 0},
    {0x11, 0, keys::ScanF1 + 1},
    {0x12, 0, keys::ScanF1 + 2},
    {0x13, 0, keys::ScanF1 + 3},
    {0x14, 0, keys::ScanF1 + 4},
    {0x15, 0, keys::ScanF1 + 5},
    {0x16, 0, keys::ScanF1 + 6},
    {0x17, 0, keys::ScanF1 + 7},
    {0x18, 0, keys::ScanF1 + 8},
    {0x19, 0, keys::ScanF1 + 9},
}};

std::string keystrokeOf(const SymbolKey& key) {
    return key.code == 0 ? extendedKey(key.scanCode) : std::string(1, key.code);
}

std::optional<std::uint8_t> symbolOf(const std::string& keystroke) {
    if (keystroke.size() == 1) {
        // A printable character is its own symbol, so 'a' is 0x61. Other single bytes, such as
        // '\r', fall through to the table, and one that is not there gets no symbol.
        const auto c = static_cast<std::uint8_t>(keystroke[0]);
        if (c >= FirstPrintable && c <= LastPrintable) return c;
    }
    for (const SymbolKey& key : SymbolKeys) {
        if (keystrokeOf(key) == keystroke) return key.symbol;
    }
    return std::nullopt;
}

std::optional<std::string> keystrokeOfSymbol(std::uint8_t symbol) {
    if (symbol >= FirstPrintable && symbol <= LastPrintable) return std::string(1, static_cast<char>(symbol));
    for (const SymbolKey& key : SymbolKeys) {
        if (key.symbol == symbol) return keystrokeOf(key);
    }
    return std::nullopt;
}

// Writes seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes 0xac
// 0x02. Zero still takes one byte, which the gap field needs.
void appendVarint(std::string& bytes, std::uint64_t value) {
    while (value >= VarintMore) {
        bytes += static_cast<char>((value & (VarintMore - 1)) | VarintMore);
        value >>= VarintBits;
    }
    bytes += static_cast<char>(value);
}

void checkCount(std::uint64_t count) {
    if (count == 0 || count > MaxStepCount) throw std::invalid_argument("a proof step's count is out of range");
}

// Reads forward through a view it does not own, so the bytes must outlive it. Running past the end
// throws instead of returning a value.
class ByteCursor {
public:
    explicit ByteCursor(std::string_view bytes) : bytes_(bytes) {}
    bool atEnd() const { return at_ == bytes_.size(); }

    std::uint8_t byte() {
        if (atEnd()) throw std::invalid_argument("the proof ends in the middle of a step");
        return static_cast<std::uint8_t>(bytes_[at_++]);
    }

    // Only the shortest form of each number is read, so every proof has one form.
    std::uint64_t varint() {
        std::uint64_t value = 0;
        for (int index = 0; index < MaxVarintBytes; ++index) {
            const std::uint8_t next = byte();
            value |= static_cast<std::uint64_t>(next & (VarintMore - 1)) << (VarintBits * index);
            if ((next & VarintMore) == 0) {
                // 0x85 0x00 would mean 5 just as 0x05 does, so a last byte of zero is refused. A
                // lone zero passes, since it is how "no gap" is written.
                if (index > 0 && next == 0) throw std::invalid_argument("the proof has a number in a longer form");
                if (value > MaxStepCount) throw std::invalid_argument("a proof step's count is out of range");
                return value;
            }
        }
        // Reached when the sixth byte still asks for another; the limit also keeps the shift above
        // within 64 bits.
        throw std::invalid_argument("a proof step's count is out of range");
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

// The count of 1 is a starting value, which readProofBytes replaces when the repeat flag is set.
DemoStep stepOfSymbol(std::uint8_t symbol) {
    if (symbol == ShiftSymbol) return DemoStep{DemoStep::Kind::Shift, {}, 1};
    auto keystroke = keystrokeOfSymbol(symbol);
    if (!keystroke) throw std::invalid_argument("the proof holds a key this program does not know");
    return DemoStep{DemoStep::Kind::Key, std::move(*keystroke), 1};
}

}  // namespace

bool isProofKey(const std::string& keystroke) { return symbolOf(keystroke).has_value(); }

// Three polls of 'a' and then five empty ones become 0xe1 0x03 0x05: symbol with flag, repeats,
// gap. One Shift with nothing after it is 0x01 0x00. A throw part way leaves the entries already
// written in `bytes`.
void appendProofBytes(std::string& bytes, const std::vector<DemoStep>& steps) {
    for (std::size_t index = 0; index < steps.size(); ++index) {
        const DemoStep& step = steps[index];
        checkCount(step.count);
        if (index > 0 && steps[index - 1].kind == step.kind && steps[index - 1].key == step.key)
            throw std::invalid_argument("a proof's steps must be joined");
        if (step.kind == DemoStep::Kind::Empty) {
            // Empty steps after a key are consumed together with that key below, so one met here
            // past the start has no key to belong to.
            if (index > 0) throw std::invalid_argument("a proof's empty polls follow a key");
            bytes += static_cast<char>(LeadingGapSymbol);
            appendVarint(bytes, step.count);
            continue;
        }
        std::uint8_t symbol = ShiftSymbol;
        if (step.kind == DemoStep::Kind::Key) {
            const auto keySymbol = symbolOf(step.key);
            if (!keySymbol) throw std::invalid_argument("a proof can carry only the keys a demo can name");
            symbol = *keySymbol;
        }
        const bool repeated = step.count > 1;
        bytes += static_cast<char>(repeated ? symbol | RepeatFlag : symbol);
        if (repeated) appendVarint(bytes, step.count);
        // The gap belongs to this entry, so the empty step after it is skipped; otherwise the next
        // pass would refuse it.
        const bool gapFollows = index + 1 < steps.size() && steps[index + 1].kind == DemoStep::Kind::Empty;
        appendVarint(bytes, gapFollows ? steps[index + 1].count : 0);
        if (gapFollows) {
            checkCount(steps[index + 1].count);
            ++index;
        }
    }
}

std::vector<DemoStep> readProofBytes(std::string_view bytes) {
    std::vector<DemoStep> steps;
    ByteCursor cursor(bytes);
    while (!cursor.atEnd()) {
        const std::uint8_t head = cursor.byte();
        if (head == LeadingGapSymbol) {
            // Only the very first entry may be a bare gap, because later ones are carried by the
            // key before them.
            if (!steps.empty()) throw std::invalid_argument("the proof has a gap without a key");
            steps.push_back(DemoStep{DemoStep::Kind::Empty, {}, cursor.varint()});
            if (steps.back().count == 0) throw std::invalid_argument("the proof has an empty gap");
            continue;
        }
        DemoStep step = stepOfSymbol(head & static_cast<std::uint8_t>(~RepeatFlag));
        if ((head & RepeatFlag) != 0) {
            step.count = cursor.varint();
            // A flagged count of 1 would be a second spelling of an unflagged key.
            if (step.count < 2) throw std::invalid_argument("the proof repeats a key fewer than twice");
        }
        // The same key may come again after a gap, as the empty step then stands between the two.
        // With a gap of zero they are neighbours and should have been one run.
        if (!steps.empty() && steps.back().kind == step.kind && steps.back().key == step.key)
            throw std::invalid_argument("the proof has a key run split in two");
        steps.push_back(std::move(step));
        const std::uint64_t gap = cursor.varint();
        // A zero gap adds no step, which keeps a step with a count of zero out of the result.
        if (gap > 0) steps.push_back(DemoStep{DemoStep::Kind::Empty, {}, gap});
    }
    return steps;
}

}  // namespace wendle
