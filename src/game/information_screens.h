// The two text pages of the title menu: the instructions and the other screen.
#pragma once

#include <array>
#include <string_view>

namespace wendle {

class Platform;

inline constexpr std::array<std::string_view, 14> InstructionLines{
    "Instructions:",
    "=============",
    "p = right, o = left, q = up and a = down. When you learn",
    "to jump, press space to jump.",
    "Collect the turquois slug pelet in the bottom right corner",
    "to procede to the next stage.",
    "Don't stand on red lava.",
    "If you go in the blue water you slide in the direction you're",
    "facing.",
    "Most red things kill you.",
    "Read the level tip/joke at the top of each screen.",
    "Don't try to exit the level via the edge of the box, the white",
    "center of the frame kills you!",
    "good luck!",
};

// Kept within 51 characters a line so that none wraps.
inline constexpr std::size_t OtherLineLimit = 51;

inline constexpr std::array<std::string_view, 22> OtherLines{
    "Where does the name Wendle come from? One wet",
    "spring a small worm was found under a flower pot,",
    "wiggling round and round in lazy circles. He did",
    "not wander, said the gardener, he wendled. And so",
    "the name Wendle stuck to him from that day on.",
    "",
    "Whatever this game may suggest, eating slug",
    "pelets is NOT cool. Please don't try it at home!",
    "",
    "Pibbles the squirrel will star in a game of his",
    "very own, coming soon from the wendle team.",
    "",
    "Look out for the sequel: Wendle 2, Slime Returns!",
    "",
    "Hill Marsh Newt has a web site of his own, visit",
    "him at http://newt.example.org/",
    "",
    "More games from the wendle team: Compost Kart,",
    "Gnome Garden Panic and Mulch Mountain Mayhem.",
    "",
    "The moral of the game: be kind to slugs, and",
    "never eat what you find on the garden path!",
};

// Each shows its page in the 640 x 350 mode (the instructions clear the title first;
// for the other page the mode change alone blanks it), waits for a key (which stays
// queued for the title menu) and leaves a blank 320 x 200 screen.
void showInstructions(Platform& platform);
void showOtherScreen(Platform& platform);

}  // namespace wendle
