/*
 * Drives one ShootWeapon by hand through a scripted reloader and a recording shooter. The attack
 * callback and the shooter write to the same log, so its order shows that a ready weapon calls its
 * owner first and shoots second within one Update, even when the owner ends the shooting from
 * inside that call.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/ShootWeapon.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

using ShootWeaponTest = WeaponTest;

TEST_F(ShootWeaponTest, CallsTheOwnerThenShootsInTheSameStep) {
    Shootable& shootable = Arm(Spawn<Sword>("Archer", FactionType::Ally));
    std::vector<std::string> log;
    auto reloader = std::make_unique<ScriptedReloader>();
    // Taken before the move: the weapon owns the reloader afterwards, and `timing` is how the test
    // still reaches it.
    ScriptedReloader& timing = *reloader;
    ShootWeapon weapon(WeaponType::Arrow, std::move(reloader), std::make_unique<RecordingShooter>(log), shootable);
    weapon.SetAttackCallback([&](IWeapon::Fire fire) {
        log.emplace_back(fire ? "owner with a shot" : "owner");
        // As an archer whose target died: it ends the shooting from its callback.
        weapon.EndShoot();
    });

    // Readiness alone fires nothing before BeginShoot, yet the reloader still receives the 0.25 s.
    timing.ready = true;
    weapon.Update(0.25f);
    EXPECT_TRUE(log.empty()) << "not shooting yet";
    EXPECT_EQ(timing.lastDelta, 0.25f);

    weapon.BeginShoot(nullptr);
    weapon.Update(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"owner", "shoot"})) << "the arrow still leaves once the owner stopped";
    EXPECT_EQ(timing.reloads, 1);
    EXPECT_TRUE(weapon.IsReady());
    EXPECT_FLOAT_EQ(weapon.Progress(), 1.0f);

    // The reloader is still ready here, so the log stays at two entries only because EndShoot took
    // effect.
    weapon.Update(0.25f);
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
}  // namespace engine::weapontest
