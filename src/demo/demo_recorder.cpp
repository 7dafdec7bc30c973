// The demo recorder: run-length steps, written a few per line.
#include "demo/demo_recorder.h"

#include "demo/demo_tokens.h"

namespace wendle {

namespace {

constexpr std::size_t StepsPerLine = 16;

std::string countSuffix(const char* separator, std::uint64_t count) {
    return count == 1 ? std::string{} : separator + std::to_string(count);
}

}  // namespace

std::string demoStepText(const DemoStep& step) {
    switch (step.kind) {
        case DemoStep::Kind::Empty: return "." + countSuffix("", step.count);
        case DemoStep::Kind::Shift: return std::string(ShiftToken) + countSuffix("*", step.count);
        case DemoStep::Kind::Key: break;
    }
    // Every key a host hands out has a token; anything else could not be replayed, and is
    // written as the empty poll the game treats it as (it matches none of its keys).
    auto token = demoTokenForKeystroke(step.key);
    if (!token) return "." + countSuffix("", step.count);
    return *token + countSuffix("*", step.count);
}

void DemoRecorder::poll(const std::string& result) {
    if (result.empty() || !demoTokenForKeystroke(result)) {
        appendStep(steps_, {DemoStep::Kind::Empty, {}, 1});
    } else {
        appendStep(steps_, {DemoStep::Kind::Key, result, 1});
    }
}

void DemoRecorder::shiftPress() { appendStep(steps_, {DemoStep::Kind::Shift, {}, 1}); }

std::string demoTextOf(const std::vector<DemoStep>& steps) {
    std::string text = "# wendle demo: the results of the game's keyboard polls\n";
    for (std::size_t i = 0; i < steps.size(); ++i) {
        text += demoStepText(steps[i]);
        text += (i + 1) % StepsPerLine == 0 || i + 1 == steps.size() ? "\n" : " ";
    }
    return text;
}

std::string DemoRecorder::text() const { return demoTextOf(steps_); }

}  // namespace wendle
