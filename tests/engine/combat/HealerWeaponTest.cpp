/*
 * A healer weapon with a two-second reloader hands its owner one Fire callable per finished
 * reload, and the shooter's log stays empty until the owner calls them.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/HealerWeapon.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

using HealerWeaponTest = WeaponTest;

TEST_F(HealerWeaponTest, HandsTheOwnerAHealingShotAtEveryReload) {
    Shootable& healer = Arm(Spawn<Sword>("Healer", FactionType::Ally), 2.0f);
    std::vector<std::string> log;
    HealerWeapon weapon(WeaponType::Healer, std::make_unique<AutoReloader>(2.0f), std::make_unique<RecordingShooter>(log),
                        healer);
    std::vector<IWeapon::Fire> shots;
    weapon.SetAttackCallback([&](IWeapon::Fire fire) { shots.push_back(std::move(fire)); });
    Sword& patient = Spawn<Sword>("Patient", FactionType::Ally);
    weapon.BeginShoot(&patient);
    EXPECT_EQ(healer.EnemyTarget(), &patient);

    // At 1/60 s a step, 250 steps make about 4.17 s: two reloads of 2 s, with the third at most
    // 0.17 s in, or about 8%, hence progress below 0.1.
    for (int i = 0; i < 250; ++i) weapon.Update(kStep);
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_TRUE(log.empty()) << "nothing is sent until the owner fires";
    EXPECT_LT(weapon.Progress(), 0.1f);
    EXPECT_FALSE(weapon.IsReady());
    shots[0]();
    shots[1]();
    EXPECT_EQ(log, (std::vector<std::string>{"shoot", "shoot"}));
}

}  // namespace
}  // namespace engine::weapontest
