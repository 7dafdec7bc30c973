// A host for the fuzz targets: no keys, no time, nothing shown. Every wait for a key
// ends the program at once, so an input that reaches a fatal error never blocks.
#pragma once

#include <optional>
#include <string>

#include "platform/null_host.h"
#include "platform/program_end.h"

namespace wendle::fuzz {

class NullHost : public wendle::NullHost {
public:
    std::optional<std::string> takeKeystroke() override { throw ProgramEnd{0, EndReason::Demo, {}}; }
    void waitForKeyPress(double) override { throw ProgramEnd{0, EndReason::Demo, {}}; }
};

}  // namespace wendle::fuzz
