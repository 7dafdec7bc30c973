// The level catalogue: for each level number its file, its speckle backdrop and the
// start values in which it differs from the common ones.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace wendle {

enum class BackdropKind { SquareSpecks, CircleSpecks };

struct StartPoint {
    float x = 0;
    float y = 0;
};

// A start value left empty is the one every level starts with.
struct LevelEntry {
    std::string_view file{};
    BackdropKind backdrop = BackdropKind::SquareSpecks;
    int backdropColour = 0;
    std::optional<float> figureX = std::nullopt;
    std::optional<float> direction = std::nullopt;
    std::optional<StartPoint> chaser = std::nullopt;
    std::optional<StartPoint> racer = std::nullopt;
    std::optional<float> laserTimer = std::nullopt;
};

inline constexpr int LevelCount = 22;

// The entry of `level`, 0 to 21. Any other value (level 22 is the finished game and
// has no entry) throws FatalError "Subscript out of range".
const LevelEntry& levelEntry(float level);

// The game's own name of the level file, for DataFolder::resolve.
std::string_view levelFileName(float level);

}  // namespace wendle
