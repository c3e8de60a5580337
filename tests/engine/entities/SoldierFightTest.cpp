/*
 * Takes swordsmen through a fight: finding a target, closing in, striking, being hit, breaking off
 * and dying. The approach tests run a small behaviour tree frame by frame, while the others call
 * the soldier's own methods to stop at one exact moment. What is checked is mostly shared state
 * that has to change together: the soldier's state, its current enemy, whether its weapon is
 * shooting, and the count in prepair of dealers closing in on a target. Tests that loop over cases
 * take their units out of the world at the end of each, since a leftover unit could be picked as
 * the next case's nearest enemy.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/combat/Arrow.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/MeleeWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/entities/SoldierTestSupport.h"
#include "engine/entities/Sword.h"
#include "platform/behavior/Status.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::soldiertest {
namespace {

using platform::Vector3;
using platform::bt::Status;

// Only finding and approaching, so that nothing else moves the unit. The sequence goes on to
// PrepareToFight only once FindNearestEnemy has succeeded, and its last status tells whether the
// unit is still walking, has arrived or has given up.
constexpr const char* kApproachTree = R"(tree("Root")
    sequence
        FindNearestEnemy
        PrepareToFight
)";

class SoldierFightTest : public SoldierTest {
protected:
    // An ally swordsman and an enemy one that stands still, the ally set on the enemy.
    Sword& Duel(Vector3 allyAt, Vector3 enemyAt, Sword** enemyOut = nullptr) {
        Sword& ally = SpawnIdle<Sword>("Sword", "Ally", FactionType::Ally, allyAt);
        Sword& enemy = SpawnIdle<Sword>("Sword", "Enemy", FactionType::Enemy, enemyAt);
        // Duel leaves the ally with a target but not yet fighting; tests call StartToFight or
        // OnShoot themselves.
        EXPECT_TRUE(ally.FindNearestEnemy());
        EXPECT_EQ(ally.Enemy(), &enemy);
        if (enemyOut) *enemyOut = &enemy;
        return ally;
    }

    // Valid only for units whose weapon really is a MeleeWeapon, as with the swordsmen used here,
    // because static_cast does not check the type.
    static bool Shooting(Soldier& unit) {
        return static_cast<MeleeWeapon*>(Get<Shootable>(unit).Weapon())->IsShooting();
    }
    static platform::BehaviorTree& TreeOf(Entity& unit) { return Get<platform::BehaviorTree>(unit); }
};

// The base lines lie at x = -8 for the ally and x = 8 for the enemy, and standing exactly on the
// line already counts as behind it.
TEST_F(SoldierFightTest, EnemiesAreSoughtOnlyInFrontOfTheOwnBaseLine) {
    struct Case {
        FactionType side;
        float x;
        bool behind;
    };
    const Case cases[] = {
        {FactionType::Ally, -7.9f, false},
        {FactionType::Ally, -8.0f, true},
        {FactionType::Enemy, 7.9f, false},
        {FactionType::Enemy, 8.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.side) << " at " << c.x);
        // Mirrors the layout, so each case reads the same from its own side's view.
        const float towards = c.side == FactionType::Ally ? 1.0f : -1.0f;
        // The seeker first stands 2 units in front of the tested spot with a target 1 unit ahead,
        // so it has an old target to keep. For the ally case at -8 that is the seeker at -6 and
        // the first enemy at -5.
        Sword& seeker = SpawnIdle<Sword>("Sword", "Seeker", c.side, {c.x + 2.0f * towards, 0.0f, 0.0f});
        const FactionType other = c.side == FactionType::Ally ? FactionType::Enemy : FactionType::Ally;
        Sword& first = SpawnIdle<Sword>("Sword", "First", other, {c.x + 3.0f * towards, 0.0f, 0.0f});
        ASSERT_TRUE(seeker.FindNearestEnemy());
        ASSERT_EQ(seeker.Enemy(), &first);

        Place(seeker, {c.x, 0.0f, 0.0f});
        // Much nearer than the first target, 0.5 against 3 units, so a search that is allowed to
        // run must switch to it.
        Sword& nearer = SpawnIdle<Sword>("Sword", "Nearer", other, {c.x + 0.5f * towards, 0.0f, 0.0f});
        EXPECT_EQ(seeker.IsBehindBase(), c.behind);
        EXPECT_EQ(seeker.FindNearestEnemy(), !c.behind);
        EXPECT_EQ(seeker.Enemy(), c.behind ? &first : &nearer) << "from behind the line the old target stays";
        for (Entity* unit :
             {static_cast<Entity*>(&seeker), static_cast<Entity*>(&first), static_cast<Entity*>(&nearer)}) {
            world.RemoveEntity(*unit);
        }
    }
}

// Between -4 and 4 the earlier answer is kept, and it changes only at or beyond the far edge of
// the band. An ally at 3.9 keeps whatever it had, at 4.0 it is in the enemy's half, and at -4.0 it
// is back in its own. This stops a unit near the centre from flipping between the two.
TEST_F(SoldierFightTest, TheEnemyHalfHasABandAroundTheCentre) {
    struct Case {
        FactionType side;
        bool before;
        float x;
        bool after;
    };
    const Case cases[] = {
        {FactionType::Ally, false, 3.9f, false}, {FactionType::Ally, true, 3.9f, true},
        {FactionType::Ally, false, 4.0f, true},  {FactionType::Ally, true, -4.0f, false},
        {FactionType::Enemy, true, 4.0f, false}, {FactionType::Enemy, false, -4.0f, true},
        {FactionType::Enemy, true, -3.9f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << ToString(c.side) << " at " << c.x);
        Sword& unit = SpawnIdle<Sword>("Sword", "Unit", c.side, {c.x, 0.0f, 0.0f});
        Get<FactionComponent>(unit).SetInEnemyArea(c.before);
        // The query also stores its answer in the FactionComponent, so it has to come before the
        // next check.
        EXPECT_EQ(unit.IsInEnemyArea(), c.after);
        EXPECT_EQ(Get<FactionComponent>(unit).InEnemyArea(), c.after);
        world.RemoveEntity(unit);
    }
}

TEST_F(SoldierFightTest, ATargetExactlyWithinReachIsFoughtWithoutWalking) {
    Sword& ally = SpawnIdle<Sword>("Sword", "Ally", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    // Exactly 1 unit away, which is the reach itself: the limit is inclusive, and the tree
    // succeeds in its first frame.
    SpawnIdle<Sword>("Sword", "Enemy", FactionType::Enemy, {1.0f, 0.0f, 0.0f});
    UseTree(ally, kApproachTree);
    Frame();
    EXPECT_EQ(TreeOf(ally).lastStatus(), Status::Succeeded);
    EXPECT_EQ(StateOf(ally), SoldierState::Fight);
    EXPECT_TRUE(Get<Move>(ally).IsStanding());
    EXPECT_EQ(Get<MeleeDamageDealer>(ally).DistanceFromDealer(), 1.0f);
    EXPECT_EQ(prepair.GetNumOfDealer(Get<DamageReceiver>(*ally.Enemy())), 0) << "no longer closing in";
}

// The point is at the target's height, one unit to the side the attacker comes from. With equal x,
// as from straight below, the right side is taken.
TEST_F(SoldierFightTest, ApproachPointsLieOneUnitInFrontOfTheTargetOnTheUnitsSide) {
    struct Case {
        const char* name;
        Vector3 from;
        float pointX;
        // Whether it gets there before coming within reach on the way.
        bool arrives;
    };
    const Case cases[] = {
        {"from the left", {-2.0f, 0.0f, 0.0f}, -1.0f, true},
        {"from the right", {2.5f, 0.0f, 0.0f}, 1.0f, true},
        {"from straight below", {0.0f, -2.0f, 0.0f}, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sword& ally = SpawnIdle<Sword>("Sword", "Ally", FactionType::Ally, c.from);
        Sword& enemy = SpawnIdle<Sword>("Sword", "Enemy", FactionType::Enemy, {0.0f, 0.0f, 0.0f});
        UseTree(ally, kApproachTree);
        Frame();
        EXPECT_EQ(StateOf(ally), SoldierState::Prepair);
        EXPECT_EQ(TreeOf(ally).lastStatus(), Status::Running);
        EXPECT_EQ(prepair.GetNumOfDealer(Get<DamageReceiver>(enemy)), 1);
        EXPECT_EQ(AnimationOf(ally), "Walk");
        const platform::Vector2 v = Get<platform::Rigidbody2D>(ally).velocity();
        // Compares slopes, since the speed is random. From straight below the expected slope is 2
        // / 1 = 2.
        EXPECT_NEAR(v.y / v.x, (0.0f - c.from.y) / (c.pointX - c.from.x), 1e-4f) << "heading for the point";

        ASSERT_GT(FramesUntil([&] { return StateOf(ally) == SoldierState::Fight; }, 300), 0);
        if (c.arrives) {
            EXPECT_NEAR(PositionOf(ally).x, c.pointX, 0.1f);
        }
        EXPECT_TRUE(Get<Move>(ally).IsStanding());
        // A unit left of the target or level with it faces forward, one to the right faces back.
        EXPECT_EQ(Get<Move>(ally).IsFaceToForward(), PositionOf(ally).x <= 0.0f) << "it faces its target";
        world.RemoveEntity(ally);
        world.RemoveEntity(enemy);
    }
}

TEST_F(SoldierFightTest, AtTheEnemyBaseOnlyApproachPointsHomewardsAreTaken) {
    Sword& ally = SpawnIdle<Sword>("Sword", "Ally", FactionType::Ally, {6.0f, 0.0f, 0.0f});
    // From here on the ally accepts only approach points that lie towards its own base, at a
    // smaller x than its own.
    Get<Soldiering>(ally).ReachEnemyBase();
    UseTree(ally, kApproachTree);
    // The height of 1.5 puts this enemy about 2.1 units away, out of reach, so an approach point
    // is needed. That point, 7.5 - 1 = 6.5, lies beyond the ally's 6.0 and is refused.
    Sword& ahead = SpawnIdle<Sword>("Sword", "Ahead", FactionType::Enemy, {7.5f, 1.5f, 0.0f});
    Frame();
    EXPECT_EQ(TreeOf(ally).lastStatus(), Status::Failed) << "its approach point (6.5) is not homewards";
    EXPECT_EQ(StateOf(ally), SoldierState::Idle);
    EXPECT_EQ(AnimationOf(ally), "Idle");
    EXPECT_TRUE(Get<Move>(ally).IsStanding());

    world.RemoveEntity(ahead);
    // The ally is to the right of this enemy, so the point is 4 + 1 = 5, which lies homewards and
    // is accepted.
    SpawnIdle<Sword>("Sword", "Behind", FactionType::Enemy, {4.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_EQ(StateOf(ally), SoldierState::Prepair);
    EXPECT_LT(Get<platform::Rigidbody2D>(ally).velocity().x, 0.0f);
}

TEST_F(SoldierFightTest, OnlyMeleeAndMagicHitsDrawASoldierOffAStatue) {
    // One unit from the statue, so the ally can strike at once without an approach.
    Sword& ally = SpawnIdle<Sword>("Sword", "Ally", FactionType::Ally, {5.0f, 0.0f, 0.0f});
    Statue& statue = SpawnStatue(FactionType::Enemy, {6.0f, 0.0f, 0.0f});
    ASSERT_TRUE(ally.FindNearestEnemy());
    ally.StartToFight();
    ASSERT_TRUE(ally.Fight());
    ASSERT_TRUE(Shooting(ally));

    // A bare Arrow is enough, as it is needed only as the source of the damage. The hit costs
    // health but leaves the target, the state and the attack as they were.
    Arrow& arrow = *platform::GameObject::Create("Arrow", &view->transform())->AddComponent<Arrow>();
    Get<DamageReceiver>(ally).TakeDamage(&arrow, 5.0f);
    EXPECT_EQ(Get<Health>(ally).TakenDamage(), 5.0f);
    EXPECT_EQ(ally.Enemy(), &statue);
    EXPECT_EQ(StateOf(ally), SoldierState::Fight);
    EXPECT_TRUE(Shooting(ally));

    Sword& attacker = SpawnIdle<Sword>("Sword", "Attacker", FactionType::Enemy, {4.0f, 0.0f, 0.0f});
    Get<DamageReceiver>(ally).TakeDamage(&attacker, 5.0f);
    EXPECT_EQ(Get<Health>(ally).TakenDamage(), 10.0f);
    // The soldier drops the statue but does not take the attacker as its new target by itself;
    // that takes another search.
    EXPECT_EQ(ally.Enemy(), nullptr);
    EXPECT_EQ(StateOf(ally), SoldierState::Idle);
    EXPECT_FALSE(Shooting(ally));

    // Fighting a unit, a melee hit changes nothing.
    ASSERT_TRUE(ally.FindNearestEnemy());
    ally.StartToFight();
    Get<DamageReceiver>(ally).TakeDamage(&attacker, 5.0f);
    EXPECT_EQ(ally.Enemy(), &attacker);
    EXPECT_EQ(StateOf(ally), SoldierState::Fight);
}

TEST_F(SoldierFightTest, AStopIsCarriedOutOnlyAfterTheAttackUnlessAtOnce) {
    Sword* enemy = nullptr;
    Sword& ally = Duel({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, &enemy);
    ally.StartToFight();
    ASSERT_TRUE(ally.Fight());

    // While an attack is under way, StopFighting only records the request; state, target and
    // weapon stay as they are until OnAfterShoot carries it out and clears it.
    ally.StopFighting();
    EXPECT_TRUE(ally.WillStopFighting());
    EXPECT_EQ(StateOf(ally), SoldierState::Fight);
    EXPECT_EQ(ally.Enemy(), enemy);
    EXPECT_TRUE(Shooting(ally));

    ally.OnAfterShoot();
    EXPECT_FALSE(ally.WillStopFighting());
    EXPECT_EQ(StateOf(ally), SoldierState::Idle);
    EXPECT_EQ(ally.Enemy(), nullptr);
    EXPECT_FALSE(Shooting(ally));
    // Nothing was asked: nothing happens.
    ally.OnAfterShoot();
    EXPECT_EQ(StateOf(ally), SoldierState::Idle);

    // A fight broken off on the way home does not end the retreat.
    ASSERT_TRUE(ally.FindNearestEnemy());
    // Set after the search, so that the soldier is retreating while it still has a target to let
    // go.
    Get<Soldiering>(ally).SetState(SoldierState::Retreat);
    ally.StopFightingImmediately();
    EXPECT_EQ(StateOf(ally), SoldierState::Retreat);
    EXPECT_EQ(ally.Enemy(), nullptr);
}

// Stopping within the delay cancels the whole strike, sound included. If only the target has died,
// the swing still goes through and is heard, but does no damage.
TEST_F(SoldierFightTest, AStrikeLandsAfterItsDelayUnlessStoppedOrTheTargetDied) {
    enum class Then { Nothing, Stop, TargetDies };
    struct Case {
        const char* name;
        Then then;
        float damage;
        int sounds;
    };
    const Case cases[] = {
        {"lands", Then::Nothing, 10.0f, 1},
        {"stopped within the delay", Then::Stop, 0.0f, 0},
        {"target died meanwhile", Then::TargetDies, 0.0f, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record of sounds is shared by all cases, so it is emptied before each one is
        // counted.
        audio->played.clear();
        Sword* enemy = nullptr;
        Sword& ally = Duel({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, &enemy);
        ally.OnShoot({});
        EXPECT_EQ(AnimationOf(ally), "Attack");
        // The strike is checked on both sides of its delay: after these 30 frames it must not have
        // landed yet, and after 20 more it must have.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(Get<Health>(*enemy).TakenDamage(), 0.0f) << "not before 0.7 s";
        if (c.then == Then::Stop) ally.StopFightingImmediately();
        if (c.then == Then::TargetDies) {
            // Out of the world first, so that its health can still be read.
            world.RemoveEntity(*enemy);
            enemy->KillMe();
        }
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(Get<Health>(*enemy).TakenDamage(), c.damage);
        EXPECT_EQ(SoundsOf(game::Audio::Attack), c.sounds);
        world.RemoveEntity(ally);
        // In the last case the enemy has already been taken out above, so RemoveEntity is called
        // for it a second time.
        world.RemoveEntity(*enemy);
    }
}

TEST_F(SoldierFightTest, AFallenSoldierIsHiddenAtOnceAndLeavesAtTheEndOfTheStep) {
    Sword* enemy = nullptr;
    Sword& ally = Duel({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, &enemy);
    // A Ref, because the plain pointer would dangle after the last frame, while the Ref then turns
    // false.
    const platform::Ref<Sword> fallen(enemy);
    // Death goes through three stages: the killing hit hides the object, the end of the step takes
    // the unit out of the world, and the next frame destroys the object. Until the step ends, the
    // dead unit is still registered.
    Get<DamageReceiver>(*enemy).TakeDamage(&ally, 40.0f);
    EXPECT_FALSE(fallen->IsAlive());
    EXPECT_FALSE(fallen->gameObject().activeSelf());
    EXPECT_TRUE(Registered(*fallen));
    world.Step(kStep);
    EXPECT_FALSE(Registered(*fallen));
    engine.Frame(kStep);
    EXPECT_FALSE(fallen) << "its object is destroyed";
}

TEST_F(SoldierFightTest, ASoldierTemplateWithoutItsPartsIsNamed) {
    // Made without the usual spawn helper, so the missing parts come to light when the unit joins
    // the world, not when it is built. They are all named in one message.
    Soldier& unit = Make<Soldier>("Unarmed", "Unarmed", FactionType::Ally, {});
    try {
        world.AddEntity(unit);
        FAIL() << "a soldier without health joined the battle";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Unarmed\" has no Health, DamageReceiver, which its Sword needs");
    }
}

}  // namespace
}  // namespace engine::soldiertest
