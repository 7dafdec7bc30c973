// Names for the cases of parameterised suites, as ctest lists them: letters, digits and
// underscores only, readable, and unique through the case's index.
#pragma once

#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace wendle::testing {

// `text` with every other character spelt out or turned into "_", then "_" and `index`.
inline std::string caseName(std::string_view text, std::size_t index) {
    struct Spelling {
        char symbol;
        const char* word;
    };
    constexpr Spelling Spellings[] = {{'#', "sharp"}, {'+', "plus"}, {'-', "minus"}, {'.', "dot"},
                                      {'*', "star"},  {'<', "lt"},   {'>', "gt"}};
    std::string name;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c))) {
            name += c;
            continue;
        }
        const char* word = "_";
        for (const Spelling& spelling : Spellings) {
            if (spelling.symbol == c) word = spelling.word;
        }
        name += word;
    }
    return (name.empty() ? "empty" : name) + "_" + std::to_string(index);
}

}  // namespace wendle::testing
