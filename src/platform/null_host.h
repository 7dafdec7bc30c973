// A host with nothing behind it: no keys, no clock, nothing presented. For programs
// that only draw or set up levels (benchmarks, the table export, fuzzers).
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace wendle {

class NullHost : public Host {
public:
    void attach(const Display&, Sequencer&) override {}
    void service() override {}
    std::optional<std::string> takeKeystroke() override { return std::nullopt; }
    void clearKeystrokes() override {}
    void waitForKeyPress(double) override {}
    void idle(double) override {}
    void endFrame() override {}
    double clockSeconds() const override { return 0; }
};

}  // namespace wendle
