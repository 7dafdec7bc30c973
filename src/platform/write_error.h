// Why a write failed, from the system's error number, as the end of a sentence such as
// "Not saved: the disk is full".
#pragma once

#include <string>

namespace wendle {

// "the disk is full", "the disk is read-only", "permission denied", else the system's own
// text; nothing useful (empty) for 0, when the cause is not known.
std::string writeErrorText(int errorNumber);
// The same, or `fallback` when the cause is not known.
std::string writeErrorTextOr(int errorNumber, std::string fallback);

}  // namespace wendle
