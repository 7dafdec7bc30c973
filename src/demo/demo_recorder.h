// Writes the keys the game reads as a demo file, runs compressed ("p*3", ".850").
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "demo/demo_script.h"

namespace wendle {

class DemoRecorder {
public:
    void poll(const std::string& result);  // one pollKey result, "" for none
    void shiftPress();                     // a wait ended by a press that queued nothing

    const std::vector<DemoStep>& steps() const { return steps_; }
    std::string text() const;  // the demo file's text

private:
    std::vector<DemoStep> steps_;
};

// The text of one step as a demo writes it ("p", "p*3", ".", ".850", "<shift>").
std::string demoStepText(const DemoStep& step);

// The demo file's text of `steps`: a heading comment, then the steps a few per line.
std::string demoTextOf(const std::vector<DemoStep>& steps);

}  // namespace wendle
