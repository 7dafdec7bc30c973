// Turns a tune of the music macro language into tone and silence records.
#pragma once

#include <string_view>
#include <vector>

#include "platform/sequencer.h"
#include "platform/tune_settings.h"

namespace wendle {

// Parses one tune from the given settings, which it updates as the tune's commands
// say, and returns the records in order. On a bad command it throws
// FatalError("Illegal function call") and leaves the settings as they were.
std::vector<NoteRecord> parseTune(std::string_view tune, MusicSettings& settings);

}  // namespace wendle
