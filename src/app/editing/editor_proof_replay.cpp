// The editor's proofs: demo text made from a test-play's polls, and replayed as every
// proof is (app/proof_replay.h).
#include "app/editing/editor_proof_replay.h"

#include "app/proof_replay.h"
#include "demo/demo_recorder.h"
#include "demo/demo_script.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

// Title option 1, character 1, normal mode: the keys before the level's first frame.
constexpr std::string_view StartKeys = "1 1 n    # play, first character, normal mode\n";

}  // namespace

std::string HeadlessProofReplayer::demoFor(int level, std::string_view fileName,
                                           const std::vector<std::string>& polls) const {
    DemoRecorder recorder;
    for (const std::string& poll : polls) recorder.poll(poll);
    const std::string shown = std::to_string(shownLevel(level));
    return "# Level " + shown + " (" + std::string(fileName) + "): made by the level editor; run with --warp " + shown +
           "\n" + std::string(StartKeys) + recorder.text();
}

bool HeadlessProofReplayer::completes(int level, std::string_view levelText, std::string_view demoText) const {
    std::vector<DemoStep> steps;
    try {
        steps = parseDemo(demoText, "the proof");
    } catch (const DemoError&) {
        return false;
    }
    return proofCompletionFrame(dataFolder_, level, levelText, std::move(steps)).has_value();
}

bool HeadlessProofReplayer::wholeGameCompletes(int level, std::string_view levelText, std::string_view demoText) const {
    std::vector<DemoStep> steps;
    try {
        steps = parseDemo(demoText, "the whole-game demo");
    } catch (const DemoError&) {
        return false;
    }
    return wendle::wholeGameCompletes(dataFolder_, level, levelText, std::move(steps));
}

}  // namespace wendle
