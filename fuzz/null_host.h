// A host for the fuzz targets: no keys, no time, nothing shown. Every wait for a key
// ends the program at once, so an input that reaches a fatal error never blocks.
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/program_end.h"

namespace wendle::fuzz {

class NullHost : public Host {
public:
    void attach(const Display&, Sequencer&) override {}
    void service() override {}
    std::optional<std::string> takeKeystroke() override { throw ProgramEnd{0, EndReason::Demo, {}}; }
    void clearKeystrokes() override {}
    void waitForKeyPress(double) override { throw ProgramEnd{0, EndReason::Demo, {}}; }
    void idle(double) override {}
    void endFrame() override {}
    double clockSeconds() const override { return 0; }
};

}  // namespace wendle::fuzz
