// The game's tunes, in the music macro language.
#pragma once

#include <string_view>

namespace wendle {

// Five octave-down steps reach octave 0 from anywhere up to 5; it leaves octave 5.
inline constexpr std::string_view TitleTune =
    "<<<<<c64d64e64f64g64a64b64>c64d64e64f64g64a64b64>c64d64e64f64g64a64b64>c64d64e64f64g64a64b64>"
    "c64d64e64f64g64a64b64>c64d64e64f64g64a64";

// No octave of its own: it sounds where the previous tune left the player.
inline constexpr std::string_view LevelCompleteTune = "a64b64c64d64e64f64g64f64e64d64c64b64a64";

// Switches the player to background mode, octave 0 and length 32 for good.
inline constexpr std::string_view DeathTune = "MBO0L32EFGEFDC";

inline constexpr std::string_view EndingOctaveTune = "O4";

// Leaves the octave two lower than it found it.
inline constexpr std::string_view EndingTuneA =
    "<<t255l8f+n0n0n0f+n0n0en0ec+n0c+n0en0f+n0n0n0f+n0n0n0n0c+c+n0en0f+n0dn0n0n0dn0n0en0ec+n0en0en0f+n0n0n0"
    "n0n0n0n0n0>ec+n0bn0a<";

// Leaves the octave where it found it.
inline constexpr std::string_view EndingTuneB =
    "t255l8n0f+n0n0n0an0n0f+n0f+bn0f+n0en0f+n0n0n0>c+n0n0<f+n0f+>dn0c+n0<an0f+n0>c+n0f+n0<f+en0ec+n0g+n0f+2";

}  // namespace wendle
