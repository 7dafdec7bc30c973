// Placeholder: the sequencer is being written.
#include "platform/sequencer.h"

namespace wendle {
void Sequencer::render(float* out, std::size_t count) { for (std::size_t i = 0; i < count; ++i) out[i] = 0; }
bool Sequencer::tryAppend(const NoteRecord&) { return true; }
void Sequencer::start() {}
void Sequencer::stop() {}
Sequencer::Status Sequencer::status() const { return {}; }
void Sequencer::waitForChange(double) const {}
void Sequencer::takeNextRecord() {}
}  // namespace wendle
