/*
 * Checks a timer that adds up elapsed time and reports it as a share of its duration.
 */
#include <gtest/gtest.h>

#include "engine/strategy/AutoCountDown.h"

namespace engine {
namespace {

TEST(AutoCountDown, ProgressFollowsTheElapsedTimeAndALengthenedDuration) {
    AutoCountDown timer(10.0f);
    timer.Update(4.0f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.4f);
    timer.ExpanseTime(10.0f);
    // 4 + 6 elapsed out of 10 + 10 gives 0.5.
    timer.Update(6.0f);
    EXPECT_FLOAT_EQ(timer.Progress(), 0.5f);
    EXPECT_FALSE(timer.IsTimeEnd());

    timer.Update(10.0f);
    EXPECT_TRUE(timer.IsTimeEnd());
    timer.Update(5.0f);
    EXPECT_EQ(timer.Progress(), 1.0f) << "progress stops at 1";

    timer.ResetTime(40.0f);
    EXPECT_FALSE(timer.IsTimeEnd()) << "a new duration keeps the elapsed time";
    // Time is counted past the end although progress stops at 1: 4 + 6 + 10 + 5 makes 25.
    EXPECT_FLOAT_EQ(timer.Progress(), 25.0f / 40.0f);
    timer.Reset();
    EXPECT_EQ(timer.Progress(), 0.0f);
}

TEST(AutoCountDown, ATimerOfNoLengthIsAtItsEndAtOnce) {
    AutoCountDown timer(0.0f);
    EXPECT_TRUE(timer.IsTimeEnd());
    // A zero duration must give 1 and not the result of 0 / 0.
    EXPECT_EQ(timer.Progress(), 1.0f);
}

}  // namespace
}  // namespace engine
