// Share codes of level 1 whose proofs spin the most work a check allows: a key held at
// the title, the title's pages again and again, a key held in play, and the longest
// proof a code holds. The checks refuse them at the work bound; benchmarks and the
// page's tests time them beside a shipped level's.
#pragma once

#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "demo/demo_script.h"
#include "share/share_code.h"
#include "share/shared_level_file.h"

namespace wendle::hostile {

inline std::string levelOneFile(const std::string& dataFolder) {
    std::ifstream in(dataFolder + "/old/LVl1.LVL", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline DemoStep held(const char* keystroke) { return {DemoStep::Kind::Key, keystroke, MaxStepCount}; }

inline std::string codeOf(const SharedCells& cells, std::vector<DemoStep> proof) {
    return shareCodeOf(SharedLevel{1, cells, std::move(proof)});
}

// Grown a step at a time until one more would not fit a code.
inline std::string longestCode(const SharedCells& cells) {
    std::vector<DemoStep> proof;
    std::string code;
    for (bool other = false;; other = !other) {
        proof.push_back(held(other ? "3" : "2"));
        std::string longer = codeOf(cells, proof);
        if (longer.size() > MaxShareCodeLength) return code;
        code = std::move(longer);
    }
}

struct NamedCode {
    std::string name;
    std::string code;
};

inline std::vector<NamedCode> hostileCodes(const std::string& dataFolder) {
    const SharedCells cells = sharedCellsOfLevelFile(levelOneFile(dataFolder));
    using Kind = DemoStep::Kind;
    return {
        {"key held at the title", codeOf(cells, {held("1")})},
        {"title pages again and again", codeOf(cells, {held("3")})},
        {"key held in play", codeOf(cells, {{Kind::Key, "1", 2}, {Kind::Key, "n", 1}, held("q")})},
        {"longest code", longestCode(cells)},
    };
}

}  // namespace wendle::hostile
