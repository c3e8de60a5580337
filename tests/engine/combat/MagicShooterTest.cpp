/*
 * Launches wizard bolts at a target and steps the world through the delay, the blast and the
 * bolt's departure. The shooter takes target and damage from the wizard's Shootable, and the bolt
 * takes the wizard's side. The blast is centred on the point where the target stood at launch, so
 * units are placed at chosen distances from it and their health is read afterwards. Launching with
 * no target or a dead one is covered too.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/combat/Magic.h"
#include "engine/combat/MagicShooter.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/world/PoolableProvider.h"

namespace engine::weapontest {
namespace {

class MagicShooterTest : public WeaponTest {
protected:
    // Spawns an armed wizard whose type matches its side; the launch sound is later checked
    // against that type.
    Shootable& Wizard(FactionType faction, platform::Vector3 position) {
        Sword& wizard = Spawn<Sword>("Wizard", faction, position);
        wizard.SetType(faction == FactionType::Enemy ? EntityType::WizardEnemy : EntityType::Wizard);
        return Arm(wizard, 2.6f, {20.0f, 28.0f});
    }

    MagicShooter shooter{std::make_unique<PoolableProvider>("Prefabs/Entities/Magic")};
};

TEST_F(MagicShooterTest, BurstsWhereTheTargetStoodAndHurtsEveryEnemyWithinTwoOfThatPoint) {
    Shootable& wizard = Wizard(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& target = Spawn<Sword>("Target", FactionType::Enemy, {5.0f, 0.0f, 0.0f});
    // Measured from the launch point (5, 0), this unit is about 1.58 away and the statue about
    // 1.41, both inside the radius of 2. The far unit is 2.5 away. The friend is only 0.5 away, so
    // nothing but its side spares it.
    Sword& near = Spawn<Sword>("Near", FactionType::Enemy, {6.5f, 0.5f, 0.0f});
    Sword& far = Spawn<Sword>("Far", FactionType::Enemy, {7.5f, 0.0f, 0.0f});
    Sword& friendNear = Spawn<Sword>("Friend", FactionType::Ally, {5.5f, 0.0f, 0.0f});
    Statue& statue = Spawn<Statue>("Statue", FactionType::Enemy, {6.0f, 1.0f, 0.0f}, 1000.0f);
    wizard.SetEnemyTarget(&target);

    Entity* bolt = shooter.Shoot(wizard);
    ASSERT_NE(dynamic_cast<Magic*>(bolt), nullptr);
    EXPECT_TRUE(Registered(*bolt));
    EXPECT_EQ(bolt->transform().parent(), &view->transform());
    EXPECT_EQ(bolt->transform().localPosition(), platform::Vector3(5.0f, 0.0f, 0.0f)) << "made at the target, not thrown";
    EXPECT_EQ(bolt->gameObject().GetComponent<FactionComponent>()->Faction(), FactionType::Ally);
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].audio, game::Audio::Attack);
    EXPECT_EQ(sounds->played[0].entityType, EntityType::Wizard);

    // Moved after the launch but before the burst: a bolt that followed its target would hurt it
    // at the new place and miss the others.
    target.transform().SetLocalPosition({20.0f, 0.0f, 0.0f});
    Step(9);
    EXPECT_EQ(Get<Health>(near).Value(), 100.0f) << "the burst waits 0.2 s";

    Step(6);
    EXPECT_EQ(sounds->Count(game::Audio::WizardExplosion), 1);
    EXPECT_EQ(bolt->gameObject().GetComponent<SkeletalAnimation>()->CurrentAction(), ActionAnimation::Magic);
    EXPECT_EQ(Get<Health>(target).Value(), 100.0f) << "the target walked out of the blast";
    EXPECT_EQ(Get<Health>(far).Value(), 100.0f);
    EXPECT_EQ(Get<Health>(friendNear).Value(), 100.0f);
    const float damage = 100.0f - Get<Health>(near).Value();
    EXPECT_GE(damage, 20.0f);
    EXPECT_LE(damage, 28.0f);
    // Damage is drawn from 20 to 28, so equal losses on two victims show one draw shared by the
    // blast. The statue has 1000 health, hence the different subtraction.
    EXPECT_FLOAT_EQ(1000.0f - Get<Health>(statue).Value(), damage) << "one damage value for the whole blast";
    EXPECT_EQ(near.falls, 1);
    EXPECT_EQ(target.falls, 0);
    ASSERT_EQ(sounds->Count(game::Audio::HitStatueByGiant), 1);
    // Launch, explosion and hit sounds share one list, so the statue's sound is picked out by its
    // kind and not by its index.
    for (const auto& sound : sounds->played) {
        if (sound.audio == game::Audio::HitStatueByGiant) {
            EXPECT_EQ(sound.position, &statue.transform());
        }
    }

    // The bolt is still in the world right after bursting, while its animation plays, and is gone
    // 31 steps later.
    EXPECT_TRUE(Registered(*bolt));
    Step(31);
    EXPECT_FALSE(Registered(*bolt)) << "a burst bolt leaves shortly after";
}

TEST_F(MagicShooterTest, AnEnemyBoltHurtsTheAllySide) {
    Shootable& wizard = Wizard(FactionType::Enemy, {9.0f, 0.0f, 0.0f});
    Sword& ally = Spawn<Sword>("Ally", FactionType::Ally, {2.0f, 0.0f, 0.0f});
    // Half a unit from the blast's centre at (2, 0), so only its side can keep it unhurt.
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy, {2.5f, 0.0f, 0.0f});
    wizard.SetEnemyTarget(&ally);
    shooter.Shoot(wizard);
    Step(15);
    EXPECT_LT(Get<Health>(ally).Value(), 100.0f);
    EXPECT_EQ(Get<Health>(enemy).Value(), 100.0f);
}

TEST_F(MagicShooterTest, NothingIsLaunchedWithoutALivingTarget) {
    Shootable& wizard = Wizard(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    EXPECT_EQ(shooter.Shoot(wizard), nullptr);
    Sword& target = Spawn<Sword>("Target", FactionType::Enemy, {5.0f, 0.0f, 0.0f});
    wizard.SetEnemyTarget(&target);
    // The target remains set on the wizard after its death, so a null check alone would not stop
    // this launch.
    target.KillMe();
    EXPECT_EQ(shooter.Shoot(wizard), nullptr);
    EXPECT_TRUE(sounds->played.empty());
    // A step runs before the search so that a bolt joining late would be found as well.
    Step();
    EXPECT_TRUE(world.FindEntities<Magic>().empty());
}

}  // namespace
}  // namespace engine::weapontest
