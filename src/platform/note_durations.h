// How long a note lasts: units from tempo, length and dots; the articulation's split
// into tone and gap; ticks from units.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/sequencer.h"
#include "platform/tune_settings.h"

namespace wendle {

// floor(96000 / (tempo * length)) units, each dot adding half the previous addition.
int noteUnits(int tempo, int length, int dots);

// u + floor(u / 2), capped at the longest record the queue holds.
std::uint16_t unitsToTicks(int units);

// A tone of `frequency` for `units`, split by the articulation into the tone record
// and, when it is not empty, its gap of silence.
void appendTone(std::vector<NoteRecord>& records, int frequency, int units, Articulation articulation);

// A rest: one silence record that counts as a note.
void appendRest(std::vector<NoteRecord>& records, int units);

}  // namespace wendle
