/*
 * Steps a gold weapon with a 20 s reloader through idle, started and stopped phases, counting the
 * payouts its callback receives.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/GoldSpawner.h"

namespace engine {
namespace {

TEST(GoldSpawner, PaysAtEveryReloadOnceItsSpawningHasBegun) {
    GoldSpawner spawner(WeaponType::Spawn, std::make_unique<AutoReloader>(20.0f));
    int payouts = 0;
    spawner.SetSpawnCallback([&](IWeapon::Fire fire) {
        EXPECT_FALSE(fire);
        ++payouts;
    });

    spawner.Update(25.0f);
    EXPECT_EQ(payouts, 0) << "the gold upgrade has not started it";
    EXPECT_FLOAT_EQ(spawner.Progress(), 1.0f);

    spawner.BeginSpawn();
    // The reload filled while idle, so this first step pays; afterwards 19 s falls short of 20 and
    // one more second completes it.
    spawner.Update(0.5f);
    EXPECT_EQ(payouts, 1);
    spawner.Update(19.0f);
    EXPECT_EQ(payouts, 1);
    spawner.Update(1.0f);
    EXPECT_EQ(payouts, 2);

    spawner.EndSpawn();
    spawner.Update(40.0f);
    EXPECT_EQ(payouts, 2);
}

}  // namespace
}  // namespace engine
