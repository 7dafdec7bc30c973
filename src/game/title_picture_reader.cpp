// Field splitting and number reading for title picture files.
#include "game/title_picture_reader.h"

#include <cmath>
#include <limits>

#include "platform/decimal_text.h"
#include "platform/program_end.h"

namespace wendle {

namespace {

// Turns a text buffer into single-precision values, one for each call of next(). That call skips
// leading blanks and line ends, marks out a field, consumes the separator behind it and hands the
// text to parsePictureField. Only at_ moves between calls; peek() looks at it without advancing
// and gives the same end value for the buffer's end and for a Ctrl-Z.
constexpr int EndOfInput = std::char_traits<char>::eof();
constexpr int DosEndOfFile = 0x1a;  // Ctrl-Z

bool isBlank(int c) { return c == ' ' || c == '\t'; }
bool isLineEnd(int c) { return c == '\r' || c == '\n'; }
bool endsField(int c) { return c == EndOfInput || isBlank(c) || isLineEnd(c) || c == ','; }

bool exponentIsNegative(std::string_view field) {
    const auto e = field.find_first_of("eE");
    return e != std::string_view::npos && e + 1 < field.size() && field[e + 1] == '-';
}

// A number outside the float range: infinity for a large one, the nearest float
// (possibly 0) for a small one; either way of the field's sign.
float outOfRange(std::string_view field) {
    const bool negative = !field.empty() && field.front() == '-';
    const DecimalRead<double> read = readDouble(field);
    const bool ok = read.status == DecimalStatus::Ok;
    // "1e39" fits a double but lies above the float maximum of about 3.4e38, so it counts as
    // large. When a double cannot hold the number either, as with "1e999", only the exponent's
    // sign tells large from small.
    const bool large = ok ? std::fabs(read.value) > std::numeric_limits<float>::max() : !exponentIsNegative(field);
    if (large) return negative ? -std::numeric_limits<float>::infinity() : std::numeric_limits<float>::infinity();
    if (ok) return static_cast<float>(read.value);
    return negative ? -0.0f : 0.0f;
}

}  // namespace

float parsePictureField(std::string_view field) {
    std::string_view digits = field;
    // A plus before another sign stays, or "+-5" would be passed on as "-5" and read as a number.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-' && digits[1] != '+') digits.remove_prefix(1);
    if (digits.empty()) return 0;
    const DecimalRead<float> read = readFloat(digits);
    // "12abc" stops after two characters, so the whole field gives 0 and not 12.
    if (read.used != digits.size()) return 0;
    if (read.status == DecimalStatus::OutOfRange) return outOfRange(digits);
    if (read.status != DecimalStatus::Ok) return 0;
    // The reader also takes "inf" and "nan", which are words, not decimal numbers.
    if (!std::isfinite(read.value)) return 0;
    return read.value;
}

TitlePictureReader::TitlePictureReader(std::string_view bytes, std::string where)
    : bytes_(bytes), where_(std::move(where)) {}

int TitlePictureReader::peek() const {
    if (at_ >= bytes_.size()) return EndOfInput;
    // Without the cast, a byte of 0xff would equal EndOfInput where char is signed.
    const int c = static_cast<unsigned char>(bytes_[at_]);
    return c == DosEndOfFile ? EndOfInput : c;
}

void TitlePictureReader::skipBlanks() {
    while (isBlank(peek())) ++at_;
}

void TitlePictureReader::skipSeparatorAfterField() {
    skipBlanks();
    const int c = peek();
    if (c == ',' || c == '\n') {
        ++at_;
    } else if (c == '\r') {
        ++at_;
        if (peek() == '\n') ++at_;
    }
}

float TitlePictureReader::next() {
    while (isBlank(peek()) || isLineEnd(peek())) ++at_;
    if (peek() == EndOfInput) throw FatalError("Input past end of file", where_);
    if (peek() == ',') {
        // In "1,,2" the first call takes the first comma with its field, so the second call starts
        // on the other comma.
        ++at_;
        return 0;
    }
    const std::size_t start = at_;
    while (!endsField(peek())) ++at_;
    const std::string_view field = bytes_.substr(start, at_ - start);
    skipSeparatorAfterField();
    return parsePictureField(field);
}

}  // namespace wendle
