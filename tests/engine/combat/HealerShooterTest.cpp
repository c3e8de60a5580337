/*
 * Fires healing bolts from an armed healer at wounded allies and steps the world until they take
 * effect. The patient is passed through the healer's Shootable, which the shooter reads at launch.
 * A bolt appears on the patient, heals after a short delay and then leaves the world.
 */
#include <memory>

#include <gtest/gtest.h>

#include "engine/combat/HealerShooter.h"
#include "engine/combat/Magic.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/world/PoolableProvider.h"

namespace engine::weapontest {
namespace {

class HealerShooterTest : public WeaponTest {
protected:
    // The launch sound reports the owner's type, so the healer must carry its own type before the
    // first shot.
    HealerShooterTest() { healer.SetType(EntityType::Healer); }

    Sword& healer = Spawn<Sword>("Healer", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    // Healers are configured with negative damage.
    Shootable& shootable = Arm(healer, 2.0f, {-30.0f, -20.0f});
    HealerShooter shooter{std::make_unique<PoolableProvider>("Prefabs/Entities/Healee")};
};

TEST_F(HealerShooterTest, HealsThePatientAMomentLaterButNeverAboveItsMaximum) {
    Sword& hurt = Spawn<Sword>("Hurt", FactionType::Ally, {3.0f, 0.0f, 0.0f});
    Sword& scratched = Spawn<Sword>("Scratched", FactionType::Ally, {4.0f, 0.0f, 0.0f});
    Get<Health>(hurt).TakeDamage(50.0f);
    Get<Health>(scratched).TakeDamage(5.0f);

    shootable.SetEnemyTarget(&hurt);
    Entity* bolt = shooter.Shoot(shootable);
    ASSERT_NE(dynamic_cast<Magic*>(bolt), nullptr);
    EXPECT_EQ(bolt->transform().localPosition(), platform::Vector3(3.0f, 0.0f, 0.0f));
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].entityType, EntityType::Healer);
    shootable.SetEnemyTarget(&scratched);
    shooter.Shoot(shootable);

    // Nine steps end before the bolt's delay has run out, fifteen end after it, so the two checks
    // enclose the moment of healing.
    Step(9);
    EXPECT_EQ(Get<Health>(hurt).Value(), 50.0f);
    Step(6);
    // The damage range of -30 to -20 gives back 20 to 30 points, so 50 becomes 70 to 80. The
    // scratched unit stood at 95 and would pass 100 with even the smallest heal.
    EXPECT_GE(Get<Health>(hurt).Value(), 70.0f);
    EXPECT_LE(Get<Health>(hurt).Value(), 80.0f);
    EXPECT_EQ(Get<Health>(scratched).Value(), 100.0f) << "healing stops at the maximum";
    EXPECT_TRUE(Get<Health>(scratched).HealthIsFull());
    EXPECT_EQ(bolt->gameObject().GetComponent<SkeletalAnimation>()->CurrentAction(), ActionAnimation::Healing);
    Step(31);
    EXPECT_TRUE(world.FindEntities<Magic>().empty()) << "both bolts left after their burst";
}

TEST_F(HealerShooterTest, NothingIsSentWithoutALivingPatient) {
    EXPECT_EQ(shooter.Shoot(shootable), nullptr);
    Sword& gone = Spawn<Sword>("Gone", FactionType::Ally, {3.0f, 0.0f, 0.0f});
    shootable.SetEnemyTarget(&gone);
    // The dead unit stays set as the target, so the shooter itself has to notice that it no longer
    // lives.
    gone.KillMe();
    EXPECT_EQ(shooter.Shoot(shootable), nullptr);
    EXPECT_TRUE(sounds->played.empty());
}

}  // namespace
}  // namespace engine::weapontest
