// The demo file the level editor writes of a proof: a first line that names the level and
// says the editor made it (tools/build_demos.py takes such a file as the level's route),
// the title's start keys on a line of their own, then the level's polls.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "demo/demo_script.h"
#include "demo/proof_replayer.h"

namespace wendle {

// The proof of `level` (0 to 21, its file `fileName`) whose polls after the start keys
// are `polls`.
ProofDemo editorProofOfPolls(int level, std::string_view fileName, const std::vector<DemoStep>& polls);

// The steps of a proof of `level` (0 to 21) over its own file whose polls are a run's
// `keys`: what replays a run code's keys from the title.
std::vector<DemoStep> proofStepsOfKeys(int level, const std::vector<DemoStep>& keys);

// A proof from elsewhere (a share code's) in the editor's form, or nothing when its steps
// do not begin with the start keys that form names.
std::optional<ProofDemo> editorProofOfSteps(int level, std::string_view fileName, const std::vector<DemoStep>& steps);

}  // namespace wendle
