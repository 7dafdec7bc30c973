// The most the program reads of each kind of outside file, side by side so that they
// stay in step: each far above any real file of its kind (a level is 363 bytes, the
// title picture 191 KiB, the whole game's demo 12 KiB), the game's own two roomy enough
// for a level of a hundred thousand rows and a picture of millions of fields, and all
// together far below 100 MiB, so no file handed to the program can make it grow
// without end.
#pragma once

#include "platform/byte_sizes.h"
#include "platform/regular_file.h"

namespace wendle::read_limits {

inline constexpr ReadLimit Level{16 * MiB, "a level file"};
inline constexpr ReadLimit TitlePicture{32 * MiB, "the title picture"};
// A demo's steps take some tens of bytes each in memory: this keeps them to tens of MiB.
inline constexpr ReadLimit Demo{1 * MiB, "a demo"};
inline constexpr ReadLimit Settings{64 * KiB, "the settings file"};
inline constexpr ReadLimit UserDirs{64 * KiB, "user-dirs.dirs"};
inline constexpr ReadLimit Bests{64 * KiB, "the bests file"};
inline constexpr ReadLimit BestRuns{2 * MiB, "the best runs file"};
inline constexpr ReadLimit Recovery{256 * KiB, "a recovery file"};
inline constexpr ReadLimit StoredFile{1 * MiB, "a file kept in the page"};
// The editor opens levels, their demos and recovery files through one file system.
inline constexpr ReadLimit EditorFile{1 * MiB, "a level, a demo or a recovery file"};

}  // namespace wendle::read_limits
