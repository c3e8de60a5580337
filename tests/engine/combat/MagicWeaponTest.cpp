/*
 * Checks how a magic weapon runs its summoning and shooting cycles side by side. Scripted
 * reloaders decide when a cycle is ready, and the owner's callbacks keep the offered actions
 * without running them. One shared log therefore shows both the order of the offers and the later
 * moment when the spawner or shooter acts. The last test runs held actions after the weapon has
 * been removed.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/MagicWeapon.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

class MagicWeaponTest : public WeaponTest {
protected:
    MagicWeaponTest() {
        auto spawn = std::make_unique<ScriptedReloader>();
        auto shoot = std::make_unique<ScriptedReloader>();
        // The plain pointers are taken before the reloaders are moved into the weapon, which owns
        // them from then on. They and the weapon pointer must not be used once the wizard's weapon
        // is replaced.
        spawnTiming = spawn.get();
        shootTiming = shoot.get();
        auto weapon = std::make_unique<MagicWeapon>(WeaponType::Magic, std::move(spawn),
                                                    std::make_unique<RecordingSpawner>(log, &minion), std::move(shoot),
                                                    std::make_unique<RecordingShooter>(log), wizard);
        magic = weapon.get();
        magic->SetSpawnCallback([this](IWeapon::Spawn spawn) {
            log.emplace_back("owner summons");
            // Kept and not called, so that a test chooses when, or whether, the action runs.
            heldSpawn = std::move(spawn);
        });
        magic->SetShootCallback([this](IWeapon::Fire fire) {
            log.emplace_back("owner shoots");
            heldFire = std::move(fire);
        });
        wizard.SetWeapon(std::move(weapon));
    }

    Sword& minion = Make<Sword>("Minion", FactionType::Ally);
    Shootable& wizard = Arm(Spawn<Sword>("Wizard", FactionType::Ally));
    std::vector<std::string> log;
    ScriptedReloader* spawnTiming = nullptr;
    ScriptedReloader* shootTiming = nullptr;
    MagicWeapon* magic = nullptr;
    IWeapon::Spawn heldSpawn;
    IWeapon::Fire heldFire;
};

TEST_F(MagicWeaponTest, OffersSummoningBeforeTheShotAndRunsEachOnlyWhenTheOwnerDoes) {
    magic->BeginSpawn();
    magic->BeginShoot(nullptr);
    spawnTiming->ready = true;
    shootTiming->ready = true;

    magic->Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"owner summons", "owner shoots"}));
    // The reload is counted when the action is offered, before the owner has run it.
    EXPECT_EQ(spawnTiming->reloads, 1);
    EXPECT_EQ(shootTiming->reloads, 1);

    ASSERT_TRUE(heldSpawn);
    EXPECT_EQ(heldSpawn(), &minion) << "the summoning hands back the new unit";
    ASSERT_TRUE(heldFire);
    heldFire();
    EXPECT_EQ(log, (std::vector<std::string>{"owner summons", "owner shoots", "spawn", "shoot"}));
    // The scripted reloader stays ready after a reload, so the weapon passes on its reloader's
    // state here and does not track readiness itself.
    EXPECT_TRUE(magic->SpawnIsReady());
    EXPECT_FLOAT_EQ(magic->ShootProgress(), 1.0f);
}

TEST_F(MagicWeaponTest, EachCycleRunsOnlyWhileItIsOn) {
    spawnTiming->ready = true;
    shootTiming->ready = true;
    magic->Update(0.1f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(spawnTiming->updates, 1) << "both reloaders count while idle";
    EXPECT_EQ(shootTiming->updates, 1);

    // Only shooting is begun. The summoning reloader is ready as well, yet the log gains nothing
    // but the shot.
    magic->BeginShoot(nullptr);
    magic->Update(0.1f);
    EXPECT_EQ(log, (std::vector<std::string>{"owner shoots"}));
}

TEST_F(MagicWeaponTest, AShotHeldPastTheWeaponsLifeDoesNothing) {
    magic->BeginSpawn();
    magic->BeginShoot(nullptr);
    spawnTiming->ready = true;
    shootTiming->ready = true;
    magic->Update(0.1f);
    // Removes the weapon while the fixture still holds both actions. They have to notice this
    // themselves: the shot does nothing and the summoning returns null.
    wizard.SetWeapon(nullptr);

    heldFire();
    EXPECT_EQ(heldSpawn(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"owner summons", "owner shoots"}));
}

}  // namespace
}  // namespace engine::weapontest
