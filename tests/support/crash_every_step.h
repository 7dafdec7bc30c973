// Crashing a write at every step in turn: the check every writer's test makes of what a
// crash leaves.
#pragma once

#include <functional>

#include "support/crash_file_system.h"

namespace wendle::testing {

// Runs `write` on a copy of `before` once to count its steps, then once with a crash at
// each step in turn, and once with a crash just after it returned; `check` gets what each
// crash left and whether the write had returned.
void crashAtEveryStep(const CrashFileSystem& before, const std::function<void(CrashFileSystem&)>& write,
                      const std::function<void(const CrashFileSystem& after, bool returned)>& check);

}  // namespace wendle::testing
