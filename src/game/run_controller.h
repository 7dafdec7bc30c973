// A run: character choice, difficulty prompt, then the level loop to its end.
#pragma once

#include <array>
#include <string_view>

#include "platform/palette_colours.h"
#include "levels/level_catalogue.h"

namespace wendle {

class Platform;
struct GameSession;

inline constexpr std::array<std::string_view, 18> CharacterLines{
    "Choose a Player!",
    "================",
    "",
    "1) Wendle Fat Worm = Wendle was brought up",
    "by slugs, hence the fattness. As he is a",
    "worm slug pelets don't hurt him, so he",
    "will eat all the slug pelets so that his",
    "slug friends don't. Snails are planting",
    "more of them because they don't like slugs",
    "because they are naked (No shell)",
    "",
    "2) Pibbles = Pibbles is a squirrel who got",
    "stuck in a sleaping bag and thus looks like",
    "a slug. He is eating Slug pelets to get high.",
    "",
    "3) Hill Marsh Newt = Hill Marsh Newt wanted",
    "publicity, and so to get into this game, he",
    "had to eat slug pelets!",
};

inline constexpr std::string_view DifficultyPrompt = "Play Ultra Hard? (One Life?) Y/N?";
inline constexpr int PromptColour = palette::Red;

inline constexpr float CompletedGame = LevelCount;  // `level` after the last level is completed

// Returns only when an ultra-hard run has lost its one life; otherwise the program
// ends inside the run (the completion ending, or Escape during play).
void runGame(Platform& platform, GameSession& session, float startLevel);

// A run of one level (a shared level): the two prompts, then attempts at `level` until
// one completes, then the completion screen, and the level again from its first attempt.
// Returns when an ultra-hard run has lost its one life; Escape ends the program.
void runOneLevel(Platform& platform, GameSession& session, float level);

}  // namespace wendle
