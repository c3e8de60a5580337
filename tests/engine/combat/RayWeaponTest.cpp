/*
 * A ray weapon keeps one beam and one looping sound alive between BeginShoot and EndShoot. The
 * fixture wires a caster with a pooled ray into the weapon and the weapon into a statue's
 * Shootable. One test calls the weapon directly and follows the ray out of the pool, back and out
 * again. The other lets booster commands start and stop it through the Shootable's own step.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/Ray.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/StraightCaster.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/world/PoolableProvider.h"

namespace engine::weapontest {
namespace {

class RayWeaponTest : public WeaponTest {
protected:
    RayWeaponTest() {
        // Registered once armed, as a statue joins the battle with its Shootable.
        EXPECT_TRUE(world.AddEntity(statue));
        shootable.SetShootPosition([] { return platform::Vector3{-0.2f, 3.7f, -10.0f}; });
        auto straight = std::make_unique<StraightCaster>(std::make_unique<PoolableProvider>("Prefabs/Entities/LaserRay"));
        // Taken before ownership moves on: the weapon will own the caster and the Shootable the
        // weapon, so both raw pointers stay usable only while the Shootable keeps this weapon.
        caster = straight.get();
        auto ray = std::make_unique<RayWeapon>(WeaponType::Ray, std::move(straight), shootable);
        weapon = ray.get();
        shootable.SetWeapon(std::move(ray));
    }

    Statue& statue = Make<Statue>("Statue", FactionType::Ally, {-6.0f, 0.0f, 0.0f});
    Shootable& shootable = Arm(statue, 1.0f, {60.0f, 90.0f});
    StraightCaster* caster = nullptr;
    RayWeapon* weapon = nullptr;
};

TEST_F(RayWeaponTest, OneRayAndOneLoopFromBeginToEnd) {
    ASSERT_TRUE(weapon->BeginShoot(nullptr));
    Entity* ray = caster->CurrentRay();
    ASSERT_NE(ray, nullptr);
    EXPECT_NE(dynamic_cast<Ray*>(ray), nullptr);
    EXPECT_TRUE(Registered(*ray));
    EXPECT_EQ(ray->transform().parent(), &statue.transform()) << "the statue carries its beam";
    // The shoot position is read in the statue's space: the statue stands at x = -6, yet the ray's
    // local x is -0.2.
    EXPECT_EQ(ray->transform().localPosition(), platform::Vector3(-0.2f, 3.7f, -10.0f));
    EXPECT_EQ(ray->gameObject().GetComponent<FactionComponent>()->Faction(), FactionType::Ally);
    EXPECT_EQ(ray->gameObject().GetComponent<Shootable>()->SharedAmount(), shootable.SharedAmount())
        << "the ray deals the statue's damage values, shared";
    ASSERT_EQ(sounds->loops.size(), 1u);
    EXPECT_EQ(sounds->loops[0].audio, game::Audio::Laser);
    EXPECT_EQ(sounds->loops[0].position, &statue.transform());
    EXPECT_EQ(weapon->SoundLoopIndex(), sounds->loops[0].id);

    EXPECT_FALSE(weapon->BeginShoot(nullptr));
    EXPECT_EQ(sounds->loops.size(), 1u) << "no second sound";
    EXPECT_EQ(caster->CurrentRay(), ray) << "no second ray";
    Step(5);

    // Saved first because EndShoot resets the index to -1.
    const std::int32_t loop = weapon->SoundLoopIndex();
    ASSERT_TRUE(weapon->EndShoot());
    EXPECT_EQ(sounds->stoppedLoops, (std::vector<std::int32_t>{loop}));
    EXPECT_EQ(weapon->SoundLoopIndex(), -1);
    EXPECT_FALSE(ray->IsAlive());
    EXPECT_TRUE(Registered(*ray)) << "a killed ray leaves at the end of the step";
    Step();
    EXPECT_FALSE(Registered(*ray));
    EXPECT_FALSE(ray->gameObject().activeSelf()) << "back in its pool";
    EXPECT_FALSE(weapon->EndShoot());

    ASSERT_TRUE(weapon->BeginShoot(nullptr));
    // The same address as before, so a pointer kept to a finished ray may later refer to a live
    // one.
    EXPECT_EQ(caster->CurrentRay(), ray) << "the pooled ray is used again";
    EXPECT_TRUE(ray->IsAlive());
    EXPECT_EQ(sounds->loops.size(), 2u);
}

TEST_F(RayWeaponTest, TheLaserBoosterFiresItForItsDuration) {
    AllyCommands().EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Step();
    EXPECT_TRUE(weapon->IsShooting());
    ASSERT_NE(caster->CurrentRay(), nullptr);
    // Held before the booster goes off, so the ray can still be checked once the weapon has let it
    // go.
    Entity& ray = *caster->CurrentRay();

    AllyCommands().DisableBooster(EntityType::Statue, IDBooster::LaserAttack);
    // One step is enough for the whole ending: the Shootable sees the switch, the weapon kills the
    // ray, and the ray leaves the world.
    Step();
    EXPECT_FALSE(weapon->IsShooting());
    EXPECT_FALSE(Registered(ray));
}

}  // namespace
}  // namespace engine::weapontest
