// The editor's proof text. Its steps are read back from the text, so what a check replays
// is what the saved file holds.
#include "app/editor_proof_text.h"

#include <string>

#include "demo/demo_recorder.h"
#include "levels/level_catalogue.h"
#include "levels/level_numbers.h"

namespace wendle {

namespace {

// Title option 1, character 1, normal mode: the keys before the level's first frame.
constexpr std::string_view StartKeys = "1 1 n    # play, first character, normal mode\n";

// The steps after the polls of `prefix`, or nothing when `steps` do not begin with them.
std::optional<std::vector<DemoStep>> stepsAfter(const std::vector<DemoStep>& steps,
                                                const std::vector<DemoStep>& prefix) {
    std::vector<DemoStep> rest = steps;
    std::size_t at = 0;
    for (const DemoStep& wanted : prefix) {
        if (at == rest.size() || rest[at].kind != wanted.kind || rest[at].key != wanted.key ||
            rest[at].count < wanted.count)
            return std::nullopt;
        rest[at].count -= wanted.count;
        if (rest[at].count == 0) ++at;
    }
    rest.erase(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(at));
    return rest;
}

}  // namespace

ProofDemo editorProofOfPolls(int level, std::string_view fileName, const std::vector<DemoStep>& polls) {
    const std::string shown = std::to_string(shownLevel(level));
    std::string text = "# Level " + shown + " (" + std::string(fileName) +
                       "): made by the level editor; run with --warp " + shown + "\n" + std::string(StartKeys) +
                       demoTextOf(polls);
    std::vector<DemoStep> steps = parseDemo(text, "the proof");
    return ProofDemo{std::move(steps), std::move(text)};
}

std::vector<DemoStep> proofStepsOfKeys(int level, const std::vector<DemoStep>& keys) {
    return editorProofOfPolls(level, levelFileName(static_cast<float>(level)), keys).steps;
}

std::optional<ProofDemo> editorProofOfSteps(int level, std::string_view fileName, const std::vector<DemoStep>& steps) {
    const std::optional<std::vector<DemoStep>> polls = stepsAfter(steps, parseDemo(StartKeys, "the start keys"));
    if (!polls) return std::nullopt;
    return editorProofOfPolls(level, fileName, *polls);
}

}  // namespace wendle
