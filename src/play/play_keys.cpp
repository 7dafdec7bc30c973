// A movement key turns the figure to its way and moves it only when it already faced
// that way; either way the tiles are repainted next frame.
#include "play/play_keys.h"

#include <array>

#include "levels/run_state.h"
#include "play/figure.h"
#include "platform/keystrokes.h"

namespace wendle {

namespace {

constexpr float KeyStep = 3;
constexpr float JumpLength = 25;
constexpr float FirstJumpLevel = 18;
constexpr std::string_view JumpKey = " ";

struct MovementKey {
    std::string_view key;
    float direction;
};

constexpr std::array<MovementKey, 4> MovementKeys{{
    {"p", FacingRight},
    {"q", FacingUp},
    {"a", FacingDown},
    {"o", FacingLeft},
}};

}  // namespace

KeyEffect applyKey(std::string_view key, RunState& run) {
    if (key == JumpKey) {
        if (run.level < FirstJumpLevel) return KeyEffect::None;
        stepFigure(run, JumpLength);
        return KeyEffect::Repaint;
    }
    for (const MovementKey& movement : MovementKeys) {
        if (key != movement.key) continue;
        if (run.direction == movement.direction) stepFigure(run, KeyStep);
        run.direction = movement.direction;
        return KeyEffect::Repaint;
    }
    if (key == keys::Escape) return KeyEffect::EndProgram;
    return KeyEffect::None;
}

}  // namespace wendle
