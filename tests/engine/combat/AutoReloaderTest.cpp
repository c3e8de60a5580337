/*
 * Feeds time into an AutoReloader by hand with Update and checks the answers it gives: how full it
 * is, whether it is ready and whether a reload is granted. A granted reload empties the gathered
 * time, while a refused one leaves it as it was.
 */
#include <gtest/gtest.h>

#include "engine/combat/AutoReloader.h"

namespace engine {
namespace {

TEST(AutoReloader, ReadyOnceTheCooldownHasGatheredAndDropsTheExcess) {
    AutoReloader reloader(1.0f);
    EXPECT_FALSE(reloader.Reload()) << "nothing gathered yet";

    reloader.Update(0.6f);
    EXPECT_FALSE(reloader.IsReady());
    EXPECT_FLOAT_EQ(reloader.Progress(), 0.6f);
    EXPECT_FALSE(reloader.Reload());
    EXPECT_FLOAT_EQ(reloader.Elapsed(), 0.6f) << "a refused reload keeps the time gathered";

    reloader.Update(0.6f);
    EXPECT_TRUE(reloader.IsReady());
    EXPECT_FLOAT_EQ(reloader.Progress(), 1.0f) << "progress stops at full";
    EXPECT_TRUE(reloader.Reload());
    EXPECT_EQ(reloader.Elapsed(), 0.0f) << "the 0.2 s beyond the cooldown is dropped";
    EXPECT_FALSE(reloader.IsReady());
}

TEST(AutoReloader, KeepsCountingWhileIdleSoTheNextShotComesAtOnce) {
    AutoReloader reloader(1.0f);
    // 300 steps of 1/60 s gather about 5 s, five times the cooldown, yet of the two reloads below
    // just the first may succeed.
    for (int i = 0; i < 300; ++i) reloader.Update(1.0f / 60.0f);
    EXPECT_TRUE(reloader.IsReady());
    EXPECT_TRUE(reloader.Reload());
    EXPECT_FALSE(reloader.Reload()) << "one shot per cooldown however long the pause was";
}

TEST(AutoReloader, ACooldownOfZeroIsAlwaysReady) {
    AutoReloader reloader(0.0f);
    EXPECT_TRUE(reloader.IsReady());
    EXPECT_FLOAT_EQ(reloader.Progress(), 1.0f);
    EXPECT_TRUE(reloader.Reload());
}

}  // namespace
}  // namespace engine
