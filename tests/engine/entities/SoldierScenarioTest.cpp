/*
 * Plays three short battles in a stepped world: two swordsmen meeting in melee, an archer shooting
 * past a friend, and a soldier walking home under a retreat order. Each test places its units,
 * gives a side its command or a unit its post, and runs frames until a predicate comes true. The
 * predicates also do the recording, so states, arrow positions and velocities are collected on the
 * way and judged after the run. A frame count of zero is treated as the awaited event not having
 * come and stops the test before the recordings are read.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/Arrow.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/Shootable.h"
#include "engine/entities/Archer.h"
#include "engine/entities/SoldierTestSupport.h"
#include "engine/entities/Sword.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::soldiertest {
namespace {

using platform::Vector3;

// Real worlds with real contacts, stepped frame by frame as the battle scene steps them; the
// units follow the test soldier tree under their side's command.
using SoldierScenarioTest = SoldierTest;

TEST_F(SoldierScenarioTest, SwordsmenUnderAttackMeetFightAndTheLoserLeavesTheWorld) {
    AllyCommands().SetCommand(ControlCommand::Attack);
    EnemyCommands().SetCommand(ControlCommand::Attack);
    Sword& ally = Make<Sword>("Sword", "AllySword", FactionType::Ally, {-4.0f, 0.0f, 0.0f});
    // Made rather than spawned, because the amount is to be set before the world takes the unit
    // in. Only the ally gets one here; the enemy keeps what its template carries.
    Get<Shootable>(ally).SetAmount({15.0f, 15.0f});
    ASSERT_TRUE(world.AddEntity(ally));
    // A Ref, since this entity goes away during the run: the predicate ends on the handle turning
    // empty, which a plain reference could not show.
    const platform::Ref<Sword> enemy(Spawn<Sword>("Sword", "EnemySword", FactionType::Enemy, {4.0f, 0.0f, 0.0f}));

    std::vector<SoldierState> states{StateOf(ally)};
    float engagedAt = 0.0f;
    const int frames = FramesUntil(
        [&] {
            if (StateOf(ally) != states.back()) {
                states.push_back(StateOf(ally));
                // Zero doubles as not yet measured, so the gap is taken at the first Fight alone.
                // The ally comes from the left, which makes enemy x minus ally x positive.
                if (states.back() == SoldierState::Fight && engagedAt == 0.0f) {
                    engagedAt = PositionOf(*enemy).x - PositionOf(ally).x;
                }
            }
            return !enemy;
        },
        1200);

    ASSERT_GT(frames, 0) << "the enemy swordsman never left the world";
    EXPECT_TRUE(ally.IsAlive());
    EXPECT_TRUE(Registered(ally));
    const float taken = Get<Health>(ally).TakenDamage();
    EXPECT_GE(taken, 10.0f) << "both sides struck";
    EXPECT_LT(taken, 40.0f);
    EXPECT_GT(engagedAt, 0.8f) << "they stopped in front of each other";
    EXPECT_LT(engagedAt, 1.15f);
    EXPECT_GE(SoundsOf(game::Audio::Attack), 4);
    // Idle for a moment between the end of the fight and the tree's next order, within one step.
    const std::vector<SoldierState> fight{SoldierState::Idle, SoldierState::Attack, SoldierState::Prepair,
                                          SoldierState::Fight, SoldierState::Attack};
    EXPECT_EQ(states, fight);
    EXPECT_TRUE(world.FindEntities<Sword>().size() == 1 && world.FindEntities<Sword>()[0] == &ally);

    // With nobody left to fight, the winner marches on.
    const float x = PositionOf(ally).x;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(StateOf(ally), SoldierState::Attack);
    EXPECT_GT(PositionOf(ally).x, x + 0.3f);
}

TEST_F(SoldierScenarioTest, AnArcherArrowArcsOverAnAllyAndHitsTheEnemy) {
    auto post = [](Soldier& unit) {
        unit.SetDefensePosition(PositionOf(unit));
        return &unit;
    };
    Archer& archer = Make<Archer>("Archer", "Archer", FactionType::Ally, {-6.0f, 0.0f, 0.0f});
    Sword& friendly = Make<Sword>("Sword", "InTheWay", FactionType::Ally, {-3.0f, 0.0f, 0.0f});
    Sword& enemy = Make<Sword>("Sword", "Target", FactionType::Enemy, {2.0f, 0.0f, 0.0f});
    // The whole list is built before the loop body runs, so all three have their posts before the
    // first one joins the world.
    for (Soldier* unit : {post(archer), post(friendly), post(enemy)}) ASSERT_TRUE(world.AddEntity(*unit));

    platform::Ref<Entity> arrow;
    std::vector<Vector3> flight;
    const int frames = FramesUntil(
        [&] {
            // Holds on to the first arrow seen; later ones are not tracked. Positions are kept
            // only while it lives, so the last one belongs to an arrow still in flight.
            if (!arrow && !world.FindEntities<Arrow>().empty()) arrow = world.FindEntities<Arrow>()[0];
            if (arrow && arrow->IsAlive()) flight.push_back(PositionOf(*arrow));
            return Get<Health>(enemy).TakenDamage() > 0.0f;
        },
        240);

    ASSERT_GT(frames, 0) << "no arrow hit the enemy";
    EXPECT_EQ(Get<Health>(enemy).TakenDamage(), 10.0f);
    EXPECT_EQ(Get<Health>(friendly).TakenDamage(), 0.0f);
    EXPECT_FALSE(arrow->IsAlive()) << "an arrow hits once";
    EXPECT_EQ(SoundsOf(game::Audio::HitByArrow), 1);
    EXPECT_EQ(StateOf(archer), SoldierState::Fight);
    EXPECT_EQ(AnimationOf(archer), "Attack");

    ASSERT_GE(flight.size(), 5u);
    EXPECT_NEAR(flight.front().x, -5.5f, 0.3f) << "it leaves from in front of the archer";
    EXPECT_TRUE(std::is_sorted(flight.begin(), flight.end(), [](Vector3 a, Vector3 b) { return a.x < b.x; }));
    const auto peak = std::max_element(flight.begin(), flight.end(), [](Vector3 a, Vector3 b) { return a.y < b.y; });
    EXPECT_GT(peak->y, flight.front().y + 0.05f) << "it rises first";
    EXPECT_GT(peak->y, flight.back().y + 0.05f) << "and falls towards the target";
    // The friend stands at x -3, and the window reaches 0.3 to either side. Together with its zero
    // damage, a sample in here shows the arrow crossing its place without hitting.
    EXPECT_TRUE(std::any_of(flight.begin(), flight.end(), [](Vector3 p) { return p.x > -3.3f && p.x < -2.7f; }))
        << "it flew through the ally";
    EXPECT_GT(flight.back().x, 1.0f);
}

TEST_F(SoldierScenarioTest, ARetreatingSoldierPassesItsBaseIntoTheRearAreaAndIsNoLongerATarget) {
    AddArea<Base>("AllyBase", FactionType::Ally, -8.0f, 1.0f);
    AddArea<RearArea>("AllyRearArea", FactionType::Ally, -12.0f, 4.0f);
    Sword& soldier = Make<Sword>("Sword", "Retreater", FactionType::Ally, {-4.0f, 0.0f, 0.0f});
    soldier.SetDefensePosition(PositionOf(soldier));
    ASSERT_TRUE(world.AddEntity(soldier));
    Frame();
    // Found as a target first, so that the nullptr after the retreat says something about the rear
    // area and not about the range.
    ASSERT_EQ(allies.GetNearestEnemyInRange({0.0f, 0.0f, 0.0f}, 100.0f), &soldier);

    AllyCommands().SetCommand(ControlCommand::Retreat);
    // The tree leaves the defence branch on one tick and takes up the retreat on the next.
    ASSERT_EQ(FramesUntil([&] { return StateOf(soldier) == SoldierState::Retreat; }, 2), 2);
    const float speed = Get<platform::Rigidbody2D>(soldier).velocity().x;
    ASSERT_LT(speed, 0.0f);
    float bypassedAt = 0.0f;
    const int frames = FramesUntil(
        [&] {
            // The walk home is ordered once and the soldier stays retreating all the way.
            EXPECT_EQ(StateOf(soldier), SoldierState::Retreat);
            const float v = Get<platform::Rigidbody2D>(soldier).velocity().x;
            // Compared exactly: a second walking order at another pace, or any drift, would show
            // as a third value. Zero is allowed for the moment it stops.
            EXPECT_TRUE(v == speed || v == 0.0f) << v;
            if (!bypassed.empty() && bypassedAt == 0.0f) bypassedAt = PositionOf(soldier).x;
            return Get<Move>(soldier).IsStanding();
        },
        600);

    ASSERT_GT(frames, 0) << "it never stopped";
    ASSERT_FALSE(bypassed.empty());
    EXPECT_EQ(bypassed.front().first, &soldier);
    EXPECT_EQ(bypassed.front().second, FactionType::Ally);
    EXPECT_LT(bypassedAt, -8.8f) << "reported once past its base";
    EXPECT_GT(bypassedAt, -9.7f) << "before it reached the rear area";
    EXPECT_LT(PositionOf(soldier).x, -9.7f);
    EXPECT_TRUE(Get<FactionComponent>(soldier).InRearArea());
    // The ranges, 100 around the centre and 5 around the soldier itself, still cover it, so
    // distance cannot be why it is not found.
    EXPECT_EQ(allies.GetNearestEnemyInRange({0.0f, 0.0f, 0.0f}, 100.0f), nullptr);
    EXPECT_TRUE(allies.GetEnemiesInRange(PositionOf(soldier), 5.0f).empty());

    // Sheltering, it stays put while the command holds.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(Get<Move>(soldier).IsStanding());
    EXPECT_EQ(StateOf(soldier), SoldierState::Retreat);
}

}  // namespace
}  // namespace engine::soldiertest
