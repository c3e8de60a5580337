/*
 * Checks what sets the unit kinds apart: summoning, special attacks, aiming, healing, blocking and
 * delayed animation. Units get a tree that only checks that they live, so nothing but the test's
 * direct calls gives them orders, while the frames run their timers, effects and blows. Timed
 * behaviour is bracketed by one run that ends just before the expected moment and another that
 * ends just after it. Minions that a wizard asks the level for are created by the fixture and join
 * the same world, where they can be found and killed.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/MagicWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Archer.h"
#include "engine/entities/Boss.h"
#include "engine/entities/Giant.h"
#include "engine/entities/Healer.h"
#include "engine/entities/Minion.h"
#include "engine/entities/SoldierTestSupport.h"
#include "engine/entities/Spear.h"
#include "engine/entities/Sword.h"
#include "engine/entities/Wizard.h"
#include "platform/render/ParticleSystem.h"

namespace engine::soldiertest {
namespace {

using platform::Vector3;

class UnitKindsTest : public SoldierTest {
protected:
    UnitKindsTest() {
        // Stands in for unit production: whatever type is asked for, an idle minion of the
        // requested side joins the world, at the origin if no place is given. The number of
        // requests so far makes its name.
        level.create = [this](EntityType, FactionType side, std::optional<Vector3> at) -> Entity* {
            return &SpawnIdle<Minion>("Minion", "Minion" + std::to_string(level.requests.size()), side,
                                      at.value_or(Vector3{}));
        };
    }

    // A registered wizard of the Ally side that summons every `delay` seconds, up to `max`.
    Wizard& SpawnWizard(std::int32_t max, std::int32_t delay, Vector3 at = {}) {
        Wizard& wizard = Make<Wizard>("Wizard", "Wizard", FactionType::Ally, at);
        // Limit, delay and count are set before the wizard joins the world, so its summoning cycle
        // never runs on the template's values.
        wizard.SetMaxMinion(max);
        wizard.SetDelayForMininon(delay);
        wizard.SetCurrentMinion(0);
        UseTree(wizard, kIdleTree);
        EXPECT_TRUE(world.AddEntity(wizard));
        return wizard;
    }

    // The cast is unchecked, so the wizard's weapon must be a MagicWeapon.
    static MagicWeapon& WeaponOf(Wizard& wizard) { return *static_cast<MagicWeapon*>(Get<Shootable>(wizard).Weapon()); }

    // Truncates to whole frames: 0.75 s gives 45.
    int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f); }
    void Run(float seconds) {
        for (int i = 0; i < Seconds(seconds); ++i) Frame();
    }
};

TEST_F(UnitKindsTest, AWizardSummonsUntilFullThenAgainForEachMinionLost) {
    Wizard& wizard = SpawnWizard(2, 3);
    EXPECT_FALSE(wizard.SpawHadBegan());
    wizard.StartToSpawn();
    EXPECT_TRUE(wizard.SpawHadBegan());
    EXPECT_TRUE(WeaponOf(wizard).IsSpawning());
    EXPECT_FALSE(wizard.IsSpawning()) << "the cycle runs, nothing is summoned yet";

    // The first summoning reload comes after 3 s, the minion 2 s later.
    ASSERT_GT(FramesUntil([&] { return wizard.IsSpawning(); }, Seconds(3.1f)), Seconds(2.9f));
    EXPECT_EQ(level.requests.size(), 0u);
    Run(1.9f);
    EXPECT_EQ(level.requests.size(), 0u);
    Run(0.2f);
    EXPECT_EQ(level.requests.size(), 1u);
    EXPECT_EQ(wizard.CurrentMinion(), 1);
    EXPECT_TRUE(wizard.IsSpawning()) << "it goes on summoning while there is room";

    ASSERT_GT(FramesUntil([&] { return wizard.CurrentMinion() == 2; }, Seconds(3.5f)), 0);
    EXPECT_TRUE(wizard.IsFullOfMinion());
    // Reaching the maximum does not end the summoning by itself. The wizard still counts as
    // summoning until a later reload finds no room, and then the cycle stops as well.
    ASSERT_GT(FramesUntil([&] { return !wizard.IsSpawning(); }, Seconds(3.5f)), 0);
    EXPECT_FALSE(wizard.SpawHadBegan());
    EXPECT_FALSE(WeaponOf(wizard).IsSpawning());
    EXPECT_EQ(wizard.MinionCount(), 2u);

    // The loss is noticed within one frame and leaves room for one. A new cycle needs 3 s of
    // reload and 2 s of summoning, so 6 s are enough for the third request.
    world.FindEntities<Minion>()[0]->KillMe();
    Frame();
    EXPECT_EQ(wizard.CurrentMinion(), 1);
    EXPECT_EQ(wizard.MinionCount(), 1u);
    EXPECT_TRUE(wizard.SpawHadBegan()) << "a lost minion starts the cycle again";
    ASSERT_GT(FramesUntil([&] { return wizard.CurrentMinion() == 2; }, Seconds(6.0f)), 0);
    EXPECT_EQ(level.requests.size(), 3u);
}

TEST_F(UnitKindsTest, AWizardWithoutRoomForMinionsNeverSummons) {
    Wizard& wizard = SpawnWizard(0, 1);
    wizard.StartToSpawn();
    // Just past the first reload of the 1 s delay, where the full wizard gives up its cycle. The 3
    // s after it would be enough for another reload and a 2 s summoning, had the cycle gone on.
    Run(1.1f);
    EXPECT_FALSE(wizard.IsSpawning());
    EXPECT_FALSE(wizard.SpawHadBegan());
    Run(3.0f);
    EXPECT_EQ(level.requests.size(), 0u);
}

TEST_F(UnitKindsTest, SummoningAndCastingExcludeEachOther) {
    // The delay of 100 s and the absence of StartToSpawn keep the wizard's own cycle out of the
    // way; summons and casts come only from the calls below.
    Wizard& wizard = SpawnWizard(3, 100);
    SpawnIdle<Sword>("Sword", "Enemy", FactionType::Enemy, {2.0f, 0.0f, 0.0f});
    ASSERT_TRUE(wizard.FindNearestEnemy());
    int summons = 0;
    int casts = 0;
    auto summon = [&]() -> Entity* {
        ++summons;
        return &SpawnIdle<Minion>("Minion", "Minion", FactionType::Ally, {});
    };

    wizard.OnSpawn(summon);
    EXPECT_TRUE(wizard.IsSpawning());
    EXPECT_TRUE(Get<Move>(wizard).IsStanding());
    // The refused cast is dropped and not postponed: casts is still 0 after the summoning has
    // ended.
    wizard.OnShoot([&] { ++casts; });
    EXPECT_FALSE(wizard.IsShooting()) << "no casting while summoning";
    wizard.PrepareToFight();
    EXPECT_NE(StateOf(wizard), SoldierState::Prepair) << "nor closing in";
    Run(2.1f);
    EXPECT_EQ(summons, 1);
    EXPECT_EQ(casts, 0);

    // Full: the summoning ends, and the wizard casts at its target a second after each reload.
    wizard.SetMaxMinion(1);
    wizard.OnSpawn(summon);
    ASSERT_FALSE(wizard.IsSpawning());
    wizard.OnShoot([&] { ++casts; });
    EXPECT_TRUE(wizard.IsShooting());
    EXPECT_EQ(AnimationOf(wizard), "Attack");
    Run(0.9f);
    EXPECT_EQ(casts, 0);
    Run(0.2f);
    EXPECT_EQ(casts, 1);

    // Having cast once it summons no more, though a lost minion is still counted down.
    wizard.SetMaxMinion(3);
    wizard.OnSpawn(summon);
    Run(2.1f);
    EXPECT_FALSE(wizard.IsSpawning());
    EXPECT_EQ(summons, 1);
    world.FindEntities<Minion>()[0]->KillMe();
    Frame();
    EXPECT_EQ(wizard.CurrentMinion(), 0);
}

TEST_F(UnitKindsTest, EverySixthBossAttackIsTheStomp) {
    Boss& boss = SpawnIdle<Boss>("Boss", "Boss", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& enemy = SpawnIdle<Sword>("Sword", "Enemy", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    // Twelve blows of 10 add up to 120; the raised maximum keeps the enemy alive through all of
    // them.
    Get<Health>(enemy).SetMaxHealth(1000.0f);
    ASSERT_TRUE(boss.FindNearestEnemy());
    platform::ParticleSystem& smash = *boss.AttackEffect();
    platform::ParticleSystem& stomp = *boss.FootEffect();

    std::vector<ActionAnimation> attacks;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE(i);
        const int smashes = smash.playCount();
        const int stomps = stomp.playCount();
        boss.OnShoot({});
        // Read straight after OnShoot, before the frames below can move the animation on.
        attacks.push_back(Get<SkeletalAnimation>(boss).CurrentAction());
        Run(0.75f);
        const bool stomped = attacks.back() == ActionAnimation::Attack3;
        EXPECT_EQ(stomp.playCount() - stomps, stomped ? 1 : 0);
        EXPECT_EQ(smash.playCount() - smashes, stomped ? 0 : 1);
        EXPECT_EQ(Get<Health>(enemy).TakenDamage(), 10.0f * static_cast<float>(i)) << "every attack strikes";
        // Both effects are stopped, so the next attack begins with neither of them playing.
        smash.Stop(true);
        stomp.Stop(true);
    }
    int blows[2] = {0, 0};
    for (std::size_t i = 0; i < attacks.size(); ++i) {
        // Indexes count from 0, so 5 and 11 are the sixth and twelfth attacks. The other ten must
        // be one of the two ordinary blows, and each of those has to occur at least once.
        if (i == 5 || i == 11) {
            EXPECT_EQ(attacks[i], ActionAnimation::Attack3) << "attack " << i + 1;
        } else {
            ASSERT_TRUE(attacks[i] == ActionAnimation::Attack1 || attacks[i] == ActionAnimation::Attack2) << i + 1;
            ++blows[attacks[i] == ActionAnimation::Attack2 ? 1 : 0];
        }
    }
    EXPECT_GT(blows[0], 0);
    EXPECT_GT(blows[1], 0);
    // The twelfth attack was a stomp, and the count starts again from 0 after it.
    EXPECT_EQ(boss.NumAttack(), 0);
}

TEST_F(UnitKindsTest, AGiantStrikesAroundWhereItsTargetStoodWhenTheAttackBegan) {
    Giant& giant = SpawnIdle<Giant>("Giant", "Giant", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& target = SpawnIdle<Sword>("Sword", "Target", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    // The target is chosen while it is the only enemy in the world; the others join afterwards and
    // cannot be picked instead.
    ASSERT_TRUE(giant.FindNearestEnemy());
    ASSERT_EQ(giant.Enemy(), &target);
    Sword& near = SpawnIdle<Sword>("Sword", "Near", FactionType::Enemy, {2.9f, 0.0f, 0.0f});
    Sword& far = SpawnIdle<Sword>("Sword", "Far", FactionType::Enemy, {3.1f, 0.0f, 0.0f});
    Sword& friendly = SpawnIdle<Sword>("Sword", "Friendly", FactionType::Ally, {1.5f, 0.0f, 0.0f});
    Statue& statue = SpawnStatue(FactionType::Enemy, {1.0f, 1.5f, 0.0f});

    giant.OnShoot({});
    EXPECT_EQ(AnimationOf(giant), "Attack");
    // Moves the target after the attack began, so the blow stays centred on x 1. From there Near
    // is 1.9 away and is hit, Far is 2.1 away and is not, and the statue is 1.5 away and is hit.
    // Centred on the new place at x 4, the blow would have reached Far, only 0.9 away.
    Place(target, {4.0f, 0.0f, 0.0f});
    Run(0.75f);

    EXPECT_EQ(giant.AttackEffect()->playCount(), 1);
    EXPECT_EQ(Get<Health>(target).TakenDamage(), 0.0f) << "it walked out of the blow";
    EXPECT_EQ(Get<Health>(near).TakenDamage(), 10.0f);
    EXPECT_EQ(Get<Health>(far).TakenDamage(), 0.0f);
    EXPECT_EQ(Get<Health>(friendly).TakenDamage(), 0.0f);
    EXPECT_EQ(Get<Health>(statue).TakenDamage(), 10.0f);
    EXPECT_EQ(SoundsOf(game::Audio::HitStatueByGiant), 1);
    EXPECT_EQ(SoundsOf(game::Audio::Attack), 1);
}

TEST_F(UnitKindsTest, ArchersShootFromAboveTheirLeadingShoulder) {
    struct Case {
        FactionType side;
        float dx;
    };
    for (const Case& c : {Case{FactionType::Ally, 0.5f}, Case{FactionType::Enemy, -0.5f}}) {
        SCOPED_TRACE(ToString(c.side));
        Archer& archer = SpawnIdle<Archer>("Archer", "Archer", c.side, {2.0f, -1.0f, 0.0f});
        // The point lies half a unit ahead, to the right for an ally and to the left for an enemy,
        // and one unit up: an ally at (2, -1) shoots from (2.5, 0).
        EXPECT_EQ(Get<Shootable>(archer).ShootPositions(), Vector3(2.0f + c.dx, 0.0f, 0.0f));
        Place(archer, {3.0f, 0.0f, 0.0f});
        EXPECT_EQ(Get<Shootable>(archer).ShootPositions(), Vector3(3.0f + c.dx, 1.0f, 0.0f)) << "it follows the archer";
    }
}

TEST_F(UnitKindsTest, AHealerLooksOnlyForHurtAllies) {
    Healer& healer = SpawnIdle<Healer>("Healer", "Healer", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    SpawnIdle<Sword>("Sword", "Unhurt", FactionType::Ally, {1.0f, 0.0f, 0.0f});
    Sword& hurtEnemy = SpawnIdle<Sword>("Sword", "HurtEnemy", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    Get<Health>(hurtEnemy).TakeDamage(5.0f);
    // Neither candidate qualifies, although both are near: the ally is unhurt and the hurt one is
    // on the other side.
    EXPECT_FALSE(healer.FindNearestAlly());
    EXPECT_EQ(healer.Enemy(), nullptr);

    Sword& hurt = SpawnIdle<Sword>("Sword", "Hurt", FactionType::Ally, {4.0f, 0.0f, 0.0f});
    Get<Health>(hurt).TakeDamage(5.0f);
    EXPECT_TRUE(healer.FindNearestAlly());
    // The healer keeps the ally it means to heal in the same slot in which fighters keep their
    // enemy.
    EXPECT_EQ(healer.Enemy(), &hurt);
    healer.PrepareToFight();
    // It takes up Fight at once, although the patient is 4 units away.
    EXPECT_EQ(StateOf(healer), SoldierState::Fight);
    EXPECT_TRUE(Get<Move>(healer).IsFaceToForward());
}

TEST_F(UnitKindsTest, ASpearmanShowsItsGuardWhenItBlocks) {
    Spear& spear = SpawnIdle<Spear>("Spear", "Spear", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& attacker = SpawnIdle<Sword>("Sword", "Attacker", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    // At 100 percent the block is certain, so the outcome does not depend on chance.
    Get<Shootable>(spear).SetDefensePercent(100);
    // Puts the animator in another state first; otherwise finding it in Idle afterwards would
    // prove nothing.
    spear.transform().Find("Body/Sprite")->gameObject().GetComponent<platform::Animator>()->Play("Walk");
    Get<DamageReceiver>(spear).TakeDamage(&attacker, 10.0f);
    EXPECT_EQ(Get<Health>(spear).TakenDamage(), 0.0f);
    EXPECT_EQ(SoundsOf(game::Audio::Defense), 1);
    EXPECT_EQ(AnimationOf(spear), "Idle");
}

TEST_F(UnitKindsTest, AMinionStartsToMarchOrStandAMomentAfterTheOrder) {
    Minion& minion = SpawnIdle<Minion>("Minion", "Minion", FactionType::Ally, {});
    minion.AnimationMove();
    // The change must fall between 0.15 and 0.25 s after the order: the first run ends before it
    // and the second after it.
    Run(0.15f);
    EXPECT_EQ(AnimationOf(minion), "Idle");
    Run(0.1f);
    EXPECT_EQ(AnimationOf(minion), "Moving");
    minion.AnimationIdle();
    // The order to stand is delayed in the same way, so the march still shows until the next run
    // has passed.
    EXPECT_EQ(AnimationOf(minion), "Moving");
    Run(0.25f);
    EXPECT_EQ(AnimationOf(minion), "Idle");
    minion.AnimationMoveSlowly();
    EXPECT_EQ(AnimationOf(minion), "Moving") << "closing in shows at once";
}

}  // namespace
}  // namespace engine::soldiertest
