/*
 * Steps a melee weapon with a 1 s reloader through idling, shooting and stopping, counting strikes
 * through the attack callback. The reload runs on while the weapon is idle, but strikes are
 * offered only while shooting is on.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/MeleeWeapon.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

using MeleeWeaponTest = WeaponTest;

TEST_F(MeleeWeaponTest, StrikesAtEveryReloadWhileShootingAndAtOnceAfterAPause) {
    Shootable& shootable = Arm(Spawn<Sword>("Sword", FactionType::Ally));
    MeleeWeapon weapon(WeaponType::Melee, std::make_unique<AutoReloader>(1.0f), shootable);
    int strikes = 0;
    bool withShot = false;
    weapon.SetAttackCallback([&](IWeapon::Fire fire) {
        ++strikes;
        // Accumulated with or, so a single strike that carried a shot would keep it true for the
        // later check.
        withShot = withShot || static_cast<bool>(fire);
    });

    for (int i = 0; i < 300; ++i) weapon.Update(kStep);
    EXPECT_EQ(strikes, 0) << "idle for 5 s";

    weapon.BeginShoot(nullptr);
    weapon.Update(kStep);
    EXPECT_EQ(strikes, 1) << "the reloader kept counting while idle";
    EXPECT_FALSE(withShot) << "a melee weapon fires nothing of its own";

    for (int i = 0; i < 59; ++i) weapon.Update(kStep);
    EXPECT_EQ(strikes, 1);
    // Sixty steps of 1/60 s gather a hair under 1 s in single precision.
    weapon.Update(kStep);
    weapon.Update(kStep);
    EXPECT_EQ(strikes, 2) << "the next strike one cooldown after the last";

    weapon.EndShoot();
    // Two seconds, enough for two more strikes if stopping had no effect.
    for (int i = 0; i < 120; ++i) weapon.Update(kStep);
    EXPECT_EQ(strikes, 2);
}

}  // namespace
}  // namespace engine::weapontest
