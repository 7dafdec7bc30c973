// Every shipped demo carried as a share code's proof: its text read into steps, the steps
// into bytes and back, and written again, loses nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "demo/demo_recorder.h"
#include "demo/demo_script.h"
#include "share/share_proof.h"
#include "support/case_names.h"
#include "support/shipped_demo.h"

namespace wendle {
namespace {

using testing::shippedDemo;
using testing::shippedDemoPath;

// Runs one parameterised test for each .demo file found in the shipped demo folder, so a new demo
// is covered without a change here. Each demo is parsed to steps, which then go through text and
// through proof bytes and must come back equal both ways.
std::vector<std::string> shippedDemoNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(shippedDemoPath(""))) {
        if (entry.path().extension() == ".demo") names.push_back(entry.path().filename().string());
    }
    // The directory gives its entries in no set order; sorting keeps the index in each case name
    // steady.
    std::sort(names.begin(), names.end());
    return names;
}

class ShippedDemoAsProof : public ::testing::TestWithParam<std::string> {};

TEST_P(ShippedDemoAsProof, TextStepsBytesStepsTextComeBackByteForByte) {
    const std::vector<DemoStep> steps = parseDemo(shippedDemo(GetParam()), GetParam());
    // An empty list would pass the comparisons below without testing anything.
    ASSERT_FALSE(steps.empty());
    const std::string text = demoTextOf(steps);
    EXPECT_EQ(parseDemo(text, "written"), steps);

    std::string bytes;
    appendProofBytes(bytes, steps);
    const std::vector<DemoStep> back = readProofBytes(bytes);
    EXPECT_EQ(back, steps);
    // Compared with the text written from the steps, not with the shipped file's own bytes.
    EXPECT_EQ(demoTextOf(back), text);
}

INSTANTIATE_TEST_SUITE_P(EveryShippedDemo, ShippedDemoAsProof, ::testing::ValuesIn(shippedDemoNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             return testing::caseName(info.param, info.index);
                         });

}  // namespace
}  // namespace wendle
