// The record of one run, shared by the run controller, the level setup, the tile
// renderer and the play loop. Every field is single precision, counters included:
// positions accumulate float steps, so arrival frames depend on that arithmetic.
#pragma once

namespace wendle {

// The values of RunState::direction.
inline constexpr float FacingRight = 1;
inline constexpr float FacingUp = 2;
inline constexpr float FacingDown = 3;
inline constexpr float FacingLeft = 4;

struct RunState {
    float character = 0;   // 1 Wendle, 2 Pibbles, 3 Hill Marsh Newt
    float difficulty = 0;  // 1 normal, 2 ultra hard (one life)
    float attempts = 0;
    float level = 0;      // 0-21; 22 once the game is complete
    float direction = 0;  // 1 right, 2 up, 3 down, 4 left
    float figureX = 0;
    float figureY = 0;
    float chaserX = 0;
    float chaserY = 0;
    float racerX = 0;
    float racerY = 0;
    float pelletX = 0;
    float pelletY = 0;
    float laserTimer = 0;
    float tileX = 0;  // tile cursor, left by the renderer at the end code's cell
    float tileY = 0;
};

// Where every attempt starts before the level setup applies the level's own values: the
// figure below the first cell's corner facing right, and both snails parked so far off
// the screen that a 0.1 step leaves them where they are.
inline constexpr float StartFigureX = 100;
inline constexpr float StartFigureY = 52;
inline constexpr float ParkedChaser = 100000000;
inline constexpr float ParkedRacer = -100000000;

inline void resetForLevel(RunState& run) {
    run.figureX = StartFigureX;
    run.figureY = StartFigureY;
    run.direction = FacingRight;
    run.chaserX = ParkedChaser;
    run.chaserY = ParkedChaser;
    run.racerX = ParkedRacer;
    run.racerY = ParkedRacer;
}

}  // namespace wendle
