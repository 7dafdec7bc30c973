// The text of the files a run keeps in the state folder (the bests, the best runs): lines
// of words, a line starting with # a comment.
#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace wendle {

// The words of a line, split at spaces and tabs.
inline std::vector<std::string_view> wordsOf(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while ((at = line.find_first_not_of(" \t\r", at)) != std::string_view::npos) {
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    return words;
}

// Calls `take` with the words of each line that is neither empty nor a comment.
template <class Take>
void forEachKeptLine(std::string_view text, Take&& take) {
    while (!text.empty()) {
        const std::size_t end = std::min(text.find('\n'), text.size());
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(std::min(end + 1, text.size()));
        if (line.empty() || line.front() == '#') continue;
        take(wordsOf(line));
    }
}

}  // namespace wendle
