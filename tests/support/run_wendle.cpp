// Placeholder: the in-process runner is being written.
#include "support/run_wendle.h"

namespace wendle::testing {
WendleRun runWendle(const std::string&, const std::vector<std::string>&) { return {}; }
std::string fixturePath(const std::string& relative) { return std::string(WENDLE_FIXTURES) + "/" + relative; }
}  // namespace wendle::testing
