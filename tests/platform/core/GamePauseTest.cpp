/*
 * Checks counted pause holds: while at least one is taken the time scale stays 0 and tweens
 * default to unscaled time, and the last release puts both back. The tests build their own Engine,
 * whose pause object keeps the count, and read the effect through the static Time. A hold can move
 * between objects, and whichever ends up with it gives it back once, by Release or by its
 * destructor.
 */
#include <gtest/gtest.h>

#include <utility>

#include "platform/core/Engine.h"
#include "platform/core/GamePause.h"
#include "platform/core/Time.h"
#include "platform/tween/TweenManager.h"

using namespace platform;

namespace {

TEST(GamePauseTest, TheGameRunsAgainOnlyWhenTheLastHoldIsReleasedInEitherOrder) {
    for (const bool firstReleasedFirst : {true, false}) {
        SCOPED_TRACE(firstReleasedFirst ? "first taken, first released" : "first taken, last released");
        Engine engine;
        GamePause& pause = engine.pause();
        GamePause::Hold first = pause.Take();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(engine.tweens().defaultUnscaled());
        GamePause::Hold second = pause.Take();
        EXPECT_EQ(pause.holds(), 2);

        (firstReleasedFirst ? first : second).Release();
        EXPECT_EQ(Time::timeScale(), 0.0f);
        EXPECT_TRUE(engine.tweens().defaultUnscaled());
        (firstReleasedFirst ? first : second).Release();  // a second release of the same hold counts nothing
        EXPECT_EQ(pause.holds(), 1);

        (firstReleasedFirst ? second : first).Release();
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FALSE(engine.tweens().defaultUnscaled());
        EXPECT_FALSE(pause.paused());
    }
}

TEST(GamePauseTest, AHoldIsReleasedOnceWhenMovedOrDestroyed) {
    Engine engine;
    GamePause& pause = engine.pause();
    {
        GamePause::Hold taken = pause.Take();
        GamePause::Hold kept = std::move(taken);
        // Reading the moved-from hold is intended: it must be empty, or its destructor would take
        // a second one off the count.
        EXPECT_FALSE(taken.held());
        EXPECT_TRUE(kept.held());
        EXPECT_EQ(pause.holds(), 1);
        kept = pause.Take();  // the hold it had is released first
        EXPECT_EQ(pause.holds(), 1);
    }
    EXPECT_EQ(pause.holds(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST(GamePauseTest, HoldsOutlivingTheEngineReleaseNothing) {
    // Declared outside the block so that it still holds when its engine is gone.
    GamePause::Hold left;
    {
        Engine engine;
        left = engine.pause().Take();
    }
    Engine next;
    left.Release();
    EXPECT_EQ(next.pause().holds(), 0);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
