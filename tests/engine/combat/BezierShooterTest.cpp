/*
 * Shoots arrows from an archer through a BezierShooter and follows them step by step until they
 * land or hit. Archer sets up the shooter's entity and its damage dealer, Shooter builds the
 * object under test around that dealer, and Flight reaches the moving part of the arrow that comes
 * back. Three tests call Shoot directly and check aim, flight time and removal, while the last
 * goes through a whole ShootWeapon and checks the damage done. Flight times are counted in steps,
 * 60 to the second.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/Arrow.h"
#include "engine/combat/ArrowMove.h"
#include "engine/combat/AutoReloader.h"
#include "engine/combat/BezierShooter.h"
#include "engine/combat/RangeDamageDealer.h"
#include "engine/combat/ShootWeapon.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/world/PoolableProvider.h"
#include "platform/render/TrailRenderer.h"

namespace engine::weapontest {
namespace {

class BezierShooterTest : public WeaponTest {
protected:
    // An archer of `faction` at `position` with range 9, shooting from 0.5 ahead and 1 up.
    Shootable& Archer(FactionType faction, platform::Vector3 position) {
        Sword& archer = Trooper("Archer", faction, position);
        archer.SetType(faction == FactionType::Enemy ? EntityType::ArcherEnemy : EntityType::Archer);
        dealer = archer.gameObject().AddComponent<RangeDamageDealer>();
        dealer->SetRange(9.0f);
        Shootable& shootable = Arm(archer, 1.8f, {12.0f, 16.0f});
        const float ahead = faction == FactionType::Enemy ? -0.5f : 0.5f;
        // The position is worked out anew at each call from where the archer then stands. The
        // function holds a reference to the archer, so it must not be called once the archer is
        // gone.
        shootable.SetShootPosition([&archer, ahead] { return archer.transform().localPosition() + platform::Vector3{ahead, 1.0f, 0.0f}; });
        return shootable;
    }

    BezierShooter Shooter(bool towerPower) {
        // The dealer is the one stored by the latest call to Archer, so Archer has to run first;
        // before that the pointer is null.
        return BezierShooter(std::make_unique<PoolableProvider>("Prefabs/Entities/Arrow"), towerPower, dealer);
    }

    static ArrowMove& Flight(Entity& arrow) { return *arrow.gameObject().GetComponent<ArrowMove>(); }

    DamageDealer* dealer = nullptr;
};

TEST_F(BezierShooterTest, WithoutALivingTargetTheArrowLandsAtRangeAheadAndGoesTwoSecondsLater) {
    Shootable& archer = Archer(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& dead = Spawn<Sword>("Dead", FactionType::Enemy, {4.0f, 0.0f, 0.0f});
    dead.KillMe();
    // The target is set but already dead, so the shooter must check that it is alive and not just
    // that there is one. Aiming at it would put the landing near x = 4 and not at 9.5.
    archer.SetEnemyTarget(&dead);
    BezierShooter shooter = Shooter(false);

    Entity* arrow = shooter.Shoot(archer);
    ASSERT_NE(dynamic_cast<Arrow*>(arrow), nullptr);
    EXPECT_TRUE(Registered(*arrow));
    EXPECT_EQ(arrow->transform().parent(), &view->transform());
    EXPECT_EQ(arrow->transform().localPosition(), platform::Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(Flight(*arrow).Target(), platform::Vector3(9.5f, 1.0f, 0.0f)) << "shoulder height, range ahead";
    EXPECT_EQ(arrow->gameObject().GetComponent<Shootable>()->SharedAmount(), archer.SharedAmount());
    EXPECT_EQ(arrow->gameObject().GetComponent<Shootable>()->Speed(), 1.8f);
    ASSERT_EQ(sounds->played.size(), 1u);
    EXPECT_EQ(sounds->played[0].audio, game::Audio::Attack);
    EXPECT_EQ(sounds->played[0].entityType, EntityType::Archer);
    EXPECT_EQ(sounds->played[0].position, &arrow->transform());

    Step();
    // Start and aim are both at height 1, so height alone can't tell a landing from the first
    // moments of the flight.
    EXPECT_FALSE(Flight(*arrow).IsLanded()) << "rising through its aim height is not landing";
    EXPECT_GT(arrow->transform().localEulerAngles().z, 0.0f) << "turned along its upward flight";
    // 9 units at 15 per second: 0.6 s, 36 steps.
    const int steps = FramesUntil([&] { return Flight(*arrow).IsLanded(); }, 120);
    EXPECT_NEAR(steps, 36, 3);
    const platform::Vector3 landed = arrow->transform().localPosition();
    EXPECT_NEAR(landed.x, 9.5f, 0.35f);
    EXPECT_NEAR(landed.y, 1.0f, 0.2f);
    EXPECT_LT(Flight(*arrow).LastRotate(), 0.0f) << "it lands pointing down";

    // Two seconds are 120 steps. After 110 the arrow must still be there, and after 15 more, 125
    // in all, it must be gone, which leaves a few steps of slack on both sides.
    Step(110);
    EXPECT_EQ(arrow->transform().localPosition(), landed) << "a landed arrow stays put";
    EXPECT_TRUE(Registered(*arrow));
    Step(15);
    EXPECT_FALSE(Registered(*arrow)) << "gone 2 s after landing";
    EXPECT_FALSE(arrow->gameObject().activeSelf());
}

TEST_F(BezierShooterTest, AnEnemyArcherShootsBackwards) {
    Shootable& archer = Archer(FactionType::Enemy, {10.0f, 0.0f, 0.0f});
    BezierShooter shooter = Shooter(false);
    Entity* arrow = shooter.Shoot(archer);
    EXPECT_EQ(arrow->transform().localPosition(), platform::Vector3(9.5f, 1.0f, 0.0f));
    // The enemy's shot starts 0.5 to the left of the archer, at 10 - 0.5 = 9.5, and the range of 9
    // is taken off in the same direction, which gives 0.5. No target was set, so this is the aim
    // at full range again.
    EXPECT_EQ(Flight(*arrow).Target(), platform::Vector3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(arrow->gameObject().GetComponent<FactionComponent>()->Faction(), FactionType::Enemy);
}

struct PowerCase {
    const char* name;
    bool towerPower;
    // The flight time expected, in steps. Half as fast again as 15 units per second is 22.5, so 9
    // units take 0.4 s or 24 steps, against 36 for a plain archer.
    int steps;
    bool trail;
};

TEST_F(BezierShooterTest, TowerArrowsFlyHalfAsFastAgainAndLeaveATrail) {
    // The tower goes first on purpose: if its arrow is used again for the archer's shot, a trail
    // left switched on would show up in the second case.
    const PowerCase cases[] = {
        {"tower", true, 24, true},
        {"archer", false, 36, false},
    };
    Shootable& archer = Archer(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(c.name);
        BezierShooter shooter = Shooter(c.towerPower);
        Entity* arrow = shooter.Shoot(archer);
        EXPECT_EQ(arrow->gameObject().GetComponentInChildren<platform::TrailRenderer>()->emitting(), c.trail)
            << "towers and archers share the arrow pool";
        EXPECT_NEAR(FramesUntil([&] { return Flight(*arrow).IsLanded(); }, 120), c.steps, 2);
        // Waits out the 2 s after landing, so that the arrow has left the world before the next
        // case shoots.
        Step(125);
        EXPECT_FALSE(Registered(*arrow));
    }
}

TEST_F(BezierShooterTest, AnArrowPassesThroughAnAllyAndHitsTheEnemy) {
    Shootable& archer = Archer(FactionType::Ally, {0.0f, 0.0f, 0.0f});
    Sword& friendInWay = Trooper("Friend", FactionType::Ally, {3.0f, 0.0f, 0.0f});
    Sword& enemy = Trooper("Enemy", FactionType::Enemy, {6.0f, 0.0f, 0.0f});
    auto weapon = std::make_unique<ShootWeapon>(
        WeaponType::Arrow, std::make_unique<AutoReloader>(1.8f),
        std::make_unique<BezierShooter>(std::make_unique<PoolableProvider>("Prefabs/Entities/Arrow"), false, dealer), archer);
    int attacks = 0;
    // The callback and the target are set while the local pointer still owns the weapon. SetWeapon
    // takes it over by move, and the pointer is empty from then on.
    weapon->SetAttackCallback([&](IWeapon::Fire) { ++attacks; });
    weapon->BeginShoot(&enemy);
    archer.SetWeapon(std::move(weapon));

    const int steps = FramesUntil([&] { return Get<Health>(enemy).Value() < 100.0f; }, 200);
    ASSERT_GT(steps, 0) << "the arrow never hit";
    EXPECT_EQ(attacks, 1);
    const float damage = 100.0f - Get<Health>(enemy).Value();
    // 12 and 16 are the damage bounds that Archer passes to Arm. The roll in between is left open,
    // so the check is for the range.
    EXPECT_GE(damage, 12.0f);
    EXPECT_LE(damage, 16.0f);
    EXPECT_EQ(Get<Health>(friendInWay).Value(), 100.0f) << "arrows fly through their own side";
    EXPECT_EQ(sounds->Count(game::Audio::HitByArrow), 1);

    // One more step runs before the count, so the arrow need not have left in the very step in
    // which it hit.
    Step();
    std::size_t live = 0;
    for (Entity* e : world.Entities()) live += dynamic_cast<Arrow*>(e) ? 1 : 0;
    EXPECT_EQ(live, 0u) << "an arrow hits once and leaves";
}

}  // namespace
}  // namespace engine::weapontest
