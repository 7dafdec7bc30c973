// A gamepad's Escape asks first: a second press while the question is up goes through,
// one after it has gone asks again, and the question names the button.
#include "host/escape_confirmation.h"

#include <gtest/gtest.h>

namespace wendle {
namespace {

using Clock = EscapeConfirmation::Clock;
const Clock::time_point T0 = Clock::time_point{} + std::chrono::seconds(100);
constexpr auto JustInTime = EscapeConfirmation::AnswerTime - std::chrono::milliseconds(1);

TEST(EscapeConfirmation, SecondPressWhileAskedGoesThrough) {
    EscapeConfirmation escape;
    EXPECT_FALSE(escape.confirms(T0));
    EXPECT_TRUE(escape.confirms(T0 + JustInTime));
    EXPECT_FALSE(escape.confirms(T0 + JustInTime)) << "an answered question stays answered";
}

TEST(EscapeConfirmation, PressAfterTheQuestionWentAsksAgain) {
    EscapeConfirmation escape;
    EXPECT_FALSE(escape.confirms(T0));
    const Clock::time_point late = T0 + EscapeConfirmation::AnswerTime;
    EXPECT_FALSE(escape.confirms(late));
    EXPECT_TRUE(escape.confirms(late + JustInTime));
}

TEST(EscapeConfirmation, QuestionNamesTheButton) {
    EXPECT_EQ(EscapeConfirmation::question("back"), "Press Back again to end the game");
    EXPECT_EQ(EscapeConfirmation::question("start"), "Press Start again to end the game");
}

}  // namespace
}  // namespace wendle
