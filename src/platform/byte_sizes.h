// Sizes in the units people read them in.
#pragma once

#include <cstddef>

namespace wendle {

inline constexpr std::size_t KiB = 1024;
inline constexpr std::size_t MiB = 1024 * KiB;

}  // namespace wendle
