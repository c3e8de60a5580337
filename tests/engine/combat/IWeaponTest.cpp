/*
 * Puts the different weapons through one begin and end sequence and checks what the calls return.
 * A table of factories builds them, with scripted reloaders and recording or idle helpers in place
 * of the real parts. The return value tells whether the call changed anything, so repeating a
 * call, or asking a weapon for something it cannot do, gives false. The sequence also shows which
 * weapons hand their target on to the owner's Shootable.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/GoldSpawner.h"
#include "engine/combat/HealerWeapon.h"
#include "engine/combat/ICaster.h"
#include "engine/combat/MagicWeapon.h"
#include "engine/combat/MeleeWeapon.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/ShootWeapon.h"
#include "engine/combat/WeaponTestSupport.h"

namespace engine::weapontest {
namespace {

// Lets the laser weapon start and stop without making a ray, since this test looks only at the
// flags and the target.
class IdleCaster final : public ICaster {
public:
    void Begin(Shootable&) override {}
    void End() override {}
    void Update(Shootable&) override {}
};

struct FlagCase {
    const char* name;
    // A factory and not a finished weapon, because the weapon is bound to the owner and the log
    // created for its own case.
    std::function<std::unique_ptr<IWeapon>(Shootable&, std::vector<std::string>&)> make;
    WeaponType type;
    // Expected answer of the first BeginShoot and the first EndShoot; the flag below plays the
    // same part for the spawn pair.
    bool shoots;
    bool spawns;
    // The laser ignores the target it is given.
    bool takesTarget;
};

using WeaponFlags = WeaponTest;

TEST_F(WeaponFlags, BeginAndEndAnswerWhetherTheyChangedAnything) {
    const FlagCase cases[] = {
        {"melee",
         [](Shootable& s, std::vector<std::string>&) {
             return std::make_unique<MeleeWeapon>(WeaponType::Melee, std::make_unique<ScriptedReloader>(), s);
         },
         WeaponType::Melee, true, false, true},
        {"arrow",
         [](Shootable& s, std::vector<std::string>& log) {
             return std::make_unique<ShootWeapon>(WeaponType::Arrow, std::make_unique<ScriptedReloader>(),
                                                  std::make_unique<RecordingShooter>(log), s);
         },
         WeaponType::Arrow, true, false, true},
        {"magic",
         [](Shootable& s, std::vector<std::string>& log) {
             // The magic weapon has separate reloaders and helpers for summoning and shooting,
             // which is why it alone expects true for both pairs.
             return std::make_unique<MagicWeapon>(WeaponType::Magic, std::make_unique<ScriptedReloader>(),
                                                  std::make_unique<RecordingSpawner>(log, nullptr),
                                                  std::make_unique<ScriptedReloader>(),
                                                  std::make_unique<RecordingShooter>(log), s);
         },
         WeaponType::Magic, true, true, true},
        {"healer",
         [](Shootable& s, std::vector<std::string>& log) {
             return std::make_unique<HealerWeapon>(WeaponType::Healer, std::make_unique<ScriptedReloader>(),
                                                   std::make_unique<RecordingShooter>(log), s);
         },
         WeaponType::Healer, true, false, true},
        {"ray",
         [](Shootable& s, std::vector<std::string>&) {
             return std::make_unique<RayWeapon>(WeaponType::Ray, std::make_unique<IdleCaster>(), s);
         },
         WeaponType::Ray, true, false, false},
        {"gold",
         [](Shootable&, std::vector<std::string>&) {
             // The gold weapon is built without a Shootable, so no target can reach the owner and
             // the expected target stays null.
             return std::make_unique<GoldSpawner>(WeaponType::Spawn, std::make_unique<ScriptedReloader>());
         },
         WeaponType::Spawn, false, true, false},
    };
    Sword& first = Spawn<Sword>("First", FactionType::Enemy);
    Sword& second = Spawn<Sword>("Second", FactionType::Enemy);
    for (const FlagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh owner for the case keeps a target set by the previous weapon from being mistaken
        // for one taken by this weapon.
        Sword& owner = Spawn<Sword>("Owner", FactionType::Ally);
        Shootable& shootable = Arm(owner);
        // Declared before the weapon, and so destroyed after it, because the recording helpers
        // write into this log.
        std::vector<std::string> log;
        std::unique_ptr<IWeapon> weapon = c.make(shootable, log);
        EXPECT_EQ(weapon->Type(), c.type);

        EXPECT_EQ(weapon->BeginShoot(&first), c.shoots);
        // Refused either because shooting is already on or because the weapon does not shoot. The
        // target check that follows shows that the refusal also leaves the first target in place.
        EXPECT_FALSE(weapon->BeginShoot(&second));
        EXPECT_EQ(shootable.EnemyTarget(), c.takesTarget ? &first : nullptr) << "the second target is not taken";
        EXPECT_EQ(weapon->EndShoot(), c.shoots);
        EXPECT_FALSE(weapon->EndShoot());

        // Spawning is tried after shooting has ended, so its answers do not depend on a shooting
        // cycle still being on.
        EXPECT_EQ(weapon->BeginSpawn(), c.spawns);
        EXPECT_FALSE(weapon->BeginSpawn());
        EXPECT_EQ(weapon->EndSpawn(), c.spawns);
        EXPECT_FALSE(weapon->EndSpawn());
    }
}

}  // namespace
}  // namespace engine::weapontest
