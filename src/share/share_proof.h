// A proof as a share code carries it: the steps of a completing run's demo in a compact
// binary form.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"

namespace wendle {

// True for a keystroke a proof can carry: one the demo format can write.
bool isProofKey(const std::string& keystroke);

// Appends the binary form of `steps`. Steps must be joined (no two neighbours with the
// same poll result), every count from 1 to MaxStepCount and every key a proof key;
// anything else throws std::invalid_argument.
void appendProofBytes(std::string& bytes, const std::vector<DemoStep>& steps);

// Reads what appendProofBytes wrote, all of it; throws std::invalid_argument (with a
// short reason) for bytes it could not have written.
std::vector<DemoStep> readProofBytes(std::string_view bytes);

}  // namespace wendle
