// What checks a proof: a demo replayed through the whole game from the title, as
// `--warp N` plays it, against a level's text. The replay needs a headless host, so the
// application supplies it; the editor and the shared levels only ask.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"

namespace wendle {

// A proof as the editor holds it: the steps every check replays, and the demo text a
// save writes beside the level.
struct ProofDemo {
    std::vector<DemoStep> steps;
    std::string text;
};

class ProofReplayer {
public:
    virtual ~ProofReplayer() = default;
    // The demo, from the title, that plays `polls` (one pollKey result each, "" for
    // none) as the first attempt at `level` with character 1 in normal mode.
    virtual ProofDemo demoFor(int level, std::string_view fileName, const std::vector<std::string>& polls) const = 0;
    // True when `steps`, replayed from the title with the run starting at `level` and
    // that level's file holding `levelText`, complete `level` in its first attempt.
    virtual bool completes(int level, std::string_view levelText, const std::vector<DemoStep>& steps) const = 0;
    // True when the whole-game demo's `steps`, replayed from the title with `level`'s file
    // holding `levelText` and every other file as the data folder has it, complete every
    // level in its first attempt.
    virtual bool wholeGameCompletes(int level, std::string_view levelText,
                                    const std::vector<DemoStep>& steps) const = 0;
};

}  // namespace wendle
