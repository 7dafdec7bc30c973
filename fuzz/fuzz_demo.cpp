// Fuzz target: demo files, parsed and written back in the demo format, which must read the same.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"
#include "demo/demo_tokens.h"

namespace {

using namespace wendle;

// The largest count one token may carry; the parser joins repeated tokens beyond it.
constexpr std::uint64_t MaxTokenCount = 1'000'000'000'000ULL;

void checkSteps(const std::vector<DemoStep>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const DemoStep& step = steps[i];
        if (step.count == 0) std::abort();
        if ((step.kind == DemoStep::Kind::Key) == step.key.empty()) std::abort();
        // The parser joins repeats of one poll result into a single step.
        if (i > 0 && steps[i - 1].kind == step.kind && steps[i - 1].key == step.key) std::abort();
    }
}

std::string tokenFor(const DemoStep& step) {
    switch (step.kind) {
        case DemoStep::Kind::Empty: return ".";
        case DemoStep::Kind::Shift: return std::string(ShiftToken);
        case DemoStep::Kind::Key: break;
    }
    const std::optional<std::string> token = demoTokenForKeystroke(step.key);
    if (!token) std::abort();  // it was read from a token, so it has one
    return *token;
}

std::string writeDemo(const std::vector<DemoStep>& steps) {
    std::string text;
    for (const DemoStep& step : steps) {
        const std::string token = tokenFor(step);
        const std::string countMark = step.kind == DemoStep::Kind::Empty ? "" : "*";
        for (std::uint64_t left = step.count; left > 0;) {
            const std::uint64_t count = std::min(left, MaxTokenCount);
            text += token;
            if (count > 1) text += countMark + std::to_string(count);
            text += '\n';
            left -= count;
        }
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::vector<DemoStep> steps;
    try {
        steps = parseDemo(text, "fuzz.demo");
    } catch (const DemoError& error) {
        if (std::string_view(error.what()).find("fuzz.demo:") != 0) std::abort();  // names the file
        return 0;
    }
    checkSteps(steps);
    if (parseDemo(writeDemo(steps), "written.demo") != steps) std::abort();
    return 0;
}
