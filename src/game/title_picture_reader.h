// Reads the numeric fields of a title picture file one at a time, as the game's
// sequential file input does; usable on its own by tools and fuzzers.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wendle {

// Field rules:
// - Blanks (space, tab) and line ends before a field are skipped.
// - A field ends at a blank, a comma, a carriage return or a line feed. Blanks after a
//   field, and then one comma or one line end (CR, CR LF or a lone LF), belong to its
//   separator, so "1 , 2" and "1\r\n2" are two fields.
// - A comma right after a separator ends an empty field ("1,,2" has three fields).
// - A field is a decimal number with an optional sign, point and exponent, read in
//   single precision. A field that is not wholly such a number, the empty field
//   included, reads as 0, as the old BASIC readers did. Numbers too large for single
//   precision read as infinity of their sign (a gap to the painter), too small as 0.
// - The end of the stream, or a Ctrl-Z as DOS text files may carry, ends the input;
//   asking for a field when only separators are left throws FatalError
//   "Input past end of file".
// The reader reads the file's bytes in place, which it does not own: a field is a view
// of them, so the tens of thousands of a picture cost no copying.
class TitlePictureReader {
public:
    TitlePictureReader(std::string_view bytes, std::string where);

    float next();

private:
    int peek() const;
    void skipBlanks();
    void skipSeparatorAfterField();

    std::string_view bytes_;
    std::size_t at_ = 0;
    std::string where_;
};

// One field's text as a single-precision value, by the rules above.
float parsePictureField(std::string_view field);

}  // namespace wendle
