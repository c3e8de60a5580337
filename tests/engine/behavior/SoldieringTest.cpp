/*
 * Takes soldiers through defence, retreat, attack and the rest exercise, and checks movement, area
 * flags and recorded animation calls. A test makes a RecordingSoldier and then advances it with
 * tree.Tick(), which runs the defence task, with world.Step(), where arrival and timers take
 * effect, or with direct calls on Soldiering. No physics frame is run, so Place puts the body
 * where a walk would have taken it. For a walk the order matters: a tick starts it, a step notices
 * the arrival, and the next tick reports the task as done.
 */
#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorTestSupport.h"
#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Status.h"

namespace engine::test {
namespace {

using SoldieringTest = BehaviorTest;
using platform::Vector2;
using platform::Vector3;
using platform::bt::Status;

// With a single task under the root, the status of a tick is the status of that task. A tick after
// Succeeded starts the task anew.
constexpr const char* kDefenseWalk = R"(tree("Root")
    MoveToDefensePosition
)";

TEST_F(SoldieringTest, WalksToItsPostOnceAndStandsThereFacingTheEnemy) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    soldier.SetDefensePosition({3.0f, 1.0f, 0.0f});
    platform::BehaviorTree& tree = GiveTree(soldier, kDefenseWalk);
    ASSERT_TRUE(world.AddEntity(soldier));
    // Set beforehand so that the check after the first tick proves that starting the walk clears
    // the flag.
    FactionOf(soldier).SetInRearArea(true);
    Soldiering& soldiering = SoldieringOf(soldier);

    EXPECT_EQ(tree.Tick(), Status::Running);
    EXPECT_EQ(soldiering.State(), SoldierState::Defense);
    EXPECT_FALSE(FactionOf(soldier).InRearArea());
    const Vector2 v = Velocity(soldier);
    EXPECT_GT(v.x, 0.0f);
    // The post lies 3 across and 1 up from the start, so a straight walk keeps the ratio of 1 to
    // 3, whatever the speed.
    EXPECT_FLOAT_EQ(v.y / v.x, 1.0f / 3.0f);

    // A running walk is not ordered again.
    EXPECT_EQ(tree.Tick(), Status::Running);
    EXPECT_EQ(Velocity(soldier), v);
    EXPECT_EQ(soldier.Count("AnimationMove"), 1);

    // The soldier is turned away first, since otherwise facing forward after the arrival would
    // prove nothing about the arrival turning it.
    MoveOf(soldier).FaceToBackward();
    // 0.05 short of the post already counts as arrived. The step ends the movement, and the tick
    // below then finds the task complete.
    Place(soldier, {2.95f, 1.0f, 0.0f});
    world.Step(kStep);
    EXPECT_EQ(soldier.calls.back(), "AnimationIdle");
    EXPECT_TRUE(MoveOf(soldier).IsStanding());
    EXPECT_TRUE(MoveOf(soldier).IsFaceToForward());
    EXPECT_EQ(tree.Tick(), Status::Succeeded);
    EXPECT_EQ(soldiering.State(), SoldierState::Defense);
}

TEST_F(SoldieringTest, ANewPlaceGivenOnTheWayIsWalkedToAfterArrival) {
    struct Case {
        const char* name;
        float newX;
        bool walksOn;
    };
    // On arrival at the first post, x = 3, the new post is compared with where the soldier stands:
    // 3.19 is 0.19 off and is ignored, 3.2 is 0.2 off and starts a second walk.
    const Case cases[] = {
        {"0.19 away stays", 3.19f, false},
        {"0.2 away walks on", 3.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSoldier& soldier = MakeSoldier(c.name, FactionType::Enemy, {5.0f, 0.0f, 0.0f});
        soldier.SetDefensePosition({3.0f, 0.0f, 0.0f});
        platform::BehaviorTree& tree = GiveTree(soldier, kDefenseWalk);
        ASSERT_TRUE(world.AddEntity(soldier));
        ASSERT_EQ(tree.Tick(), Status::Running);

        soldier.SetDefensePosition({c.newX, 0.0f, 0.0f});
        // The soldier is put at the old post, not the new one, because the walk under way still
        // ends at the place it was started for. The new place is looked at after that.
        Place(soldier, {3.0f, 0.0f, 0.0f});
        world.Step(kStep);
        // One AnimationMove belongs to the walk the tick started, and a second appears when the
        // step sets the soldier walking again.
        EXPECT_EQ(soldier.Count("AnimationMove"), c.walksOn ? 2 : 1);
        EXPECT_EQ(MoveOf(soldier).IsStanding(), !c.walksOn);
        // Either way the task that started the walk is done.
        EXPECT_EQ(tree.Tick(), Status::Succeeded);
        if (c.walksOn) {
            EXPECT_GT(Velocity(soldier).x, 0.0f);
            // No tick is made for this second leg: the step alone finishes it, as the tree's task
            // has already reported success.
            Place(soldier, {c.newX, 0.0f, 0.0f});
            world.Step(kStep);
            EXPECT_TRUE(MoveOf(soldier).IsStanding());
            EXPECT_FALSE(MoveOf(soldier).IsFaceToForward()) << "the enemy faces -x";
        }
    }
}

TEST_F(SoldieringTest, ASummoningWizardStaysPutButItsTaskWaitsToBeStopped) {
    RecordingSoldier& wizard = MakeSoldier("Wizard", FactionType::Ally);
    wizard.spawning = true;
    wizard.SetDefensePosition({3.0f, 0.0f, 0.0f});
    platform::BehaviorTree& tree = GiveTree(wizard, kDefenseWalk);
    ASSERT_TRUE(world.AddEntity(wizard));
    Soldiering& soldiering = SoldieringOf(wizard);
    // A state other than Defense, and the rear area flag below, are set so that finding both
    // unchanged after the ticks shows that a summoning wizard's task leaves them alone.
    soldiering.SetState(SoldierState::Attack);
    FactionOf(wizard).SetInRearArea(true);

    EXPECT_EQ(tree.Tick(), Status::Running);
    // The second tick shows that the task does not finish by itself. With no walk there is no
    // arrival to complete it, so it runs until StopMovingToDefense ends it.
    EXPECT_EQ(tree.Tick(), Status::Running);
    EXPECT_EQ(soldiering.State(), SoldierState::Attack);
    EXPECT_TRUE(FactionOf(wizard).InRearArea());
    EXPECT_TRUE(MoveOf(wizard).IsStanding());
    EXPECT_EQ(wizard.Count("AnimationMove"), 0);

    EXPECT_TRUE(soldiering.StopMovingToDefense());
    EXPECT_EQ(tree.Tick(), Status::Succeeded);
}

TEST_F(SoldieringTest, StoppingTheCurrentActionEndsTheWalkToThePost) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    soldier.SetDefensePosition({3.0f, 0.0f, 0.0f});
    platform::BehaviorTree& tree = GiveTree(soldier, kDefenseWalk);
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    ASSERT_EQ(tree.Tick(), Status::Running);

    // Stopping does three things at once: it sets the state to Idle, ends the fight and completes
    // the waiting task. The next tick therefore gives Succeeded rather than Running.
    EXPECT_TRUE(soldiering.StopCurrentAction());
    EXPECT_EQ(soldiering.State(), SoldierState::Idle);
    EXPECT_EQ(soldier.Count("StopFighting"), 1);
    EXPECT_FALSE(soldier.WillStopFighting()) << "the stop is carried out at once";
    EXPECT_EQ(tree.Tick(), Status::Succeeded);

    // The next run of the task records itself afresh.
    EXPECT_EQ(tree.Tick(), Status::Running);
    EXPECT_TRUE(soldiering.StopCurrentAction());
    EXPECT_EQ(tree.Tick(), Status::Succeeded);
}

TEST_F(SoldieringTest, StopMovingToDefenseStandsStill) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    soldier.SetDefensePosition({3.0f, 0.0f, 0.0f});
    platform::BehaviorTree& tree = GiveTree(soldier, kDefenseWalk);
    ASSERT_TRUE(world.AddEntity(soldier));
    ASSERT_EQ(tree.Tick(), Status::Running);
    ASSERT_FALSE(MoveOf(soldier).IsStanding());

    // The call both halts the body and completes the task that started the walk. It also returns
    // true when there is no walk left, as the last line checks.
    EXPECT_TRUE(SoldieringOf(soldier).StopMovingToDefense());
    EXPECT_TRUE(MoveOf(soldier).IsStanding());
    EXPECT_EQ(tree.Tick(), Status::Succeeded);
    // Nothing left to complete.
    EXPECT_TRUE(SoldieringOf(soldier).StopMovingToDefense());
}

TEST_F(SoldieringTest, RetreatWalksHomeUnlessAlreadyInTheRearArea) {
    RecordingSoldier& walker = MakeSoldier("Walker", FactionType::Ally, {4.0f, 0.0f, 0.0f});
    RecordingSoldier& sheltered = MakeSoldier("Sheltered", FactionType::Enemy, {4.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.AddEntity(walker));
    ASSERT_TRUE(world.AddEntity(sheltered));
    // Being in the rear area is what sets this soldier apart from the walker: Retreat still
    // changes its state but gives no order to move and records no call.
    FactionOf(sheltered).SetInRearArea(true);

    EXPECT_TRUE(SoldieringOf(walker).Retreat());
    // The whole list is compared, so the order counts as well: the fight is stopped before the
    // walk home begins.
    EXPECT_EQ(walker.calls, (std::vector<std::string>{"StopFighting", "AnimationMove"}));
    EXPECT_FALSE(walker.WillStopFighting());
    // An ally's home lies towards smaller x, so walking home from x = 4 means a negative velocity
    // and a face turned backward.
    EXPECT_LT(Velocity(walker).x, 0.0f);
    EXPECT_FALSE(MoveOf(walker).IsFaceToForward());

    EXPECT_TRUE(SoldieringOf(sheltered).Retreat());
    EXPECT_EQ(SoldieringOf(sheltered).State(), SoldierState::Retreat);
    EXPECT_TRUE(sheltered.calls.empty());
    EXPECT_TRUE(MoveOf(sheltered).IsStanding());
}

TEST_F(SoldieringTest, AttackWalksTowardsTheEnemyUntilItStandsAtTheEnemyBase) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Enemy, {4.0f, 0.0f, 0.0f});
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    // Set so that the check below can show Attack clearing it.
    FactionOf(soldier).SetInEnemyArea(true);

    EXPECT_TRUE(soldiering.Attack());
    EXPECT_EQ(soldiering.State(), SoldierState::Attack);
    EXPECT_FALSE(FactionOf(soldier).InEnemyArea());
    EXPECT_LT(Velocity(soldier).x, 0.0f);
    EXPECT_EQ(soldier.calls, (std::vector<std::string>{"AnimationMove"}));

    soldier.calls.clear();
    // Reaching the base ends the fight, stands the soldier still and turns it to face +x, and it
    // also sets a mark that later calls of Attack consult.
    soldiering.ReachEnemyBase();
    EXPECT_TRUE(soldiering.IsReachEnemyBase());
    EXPECT_EQ(soldier.calls, (std::vector<std::string>{"StopFighting", "AnimationIdle"}));
    EXPECT_TRUE(MoveOf(soldier).IsStanding());
    EXPECT_TRUE(MoveOf(soldier).IsFaceToForward()) << "an enemy's home lies at +x";

    soldier.calls.clear();
    // The state is moved away from Attack so that the next call has something to change. While the
    // base counts as reached, Attack sets the state but starts no walk; once LeaveEnemyBase has
    // cleared the mark, the same call walks again.
    soldiering.SetState(SoldierState::Idle);
    EXPECT_TRUE(soldiering.Attack());
    EXPECT_EQ(soldiering.State(), SoldierState::Attack);
    EXPECT_TRUE(soldier.calls.empty());
    EXPECT_TRUE(MoveOf(soldier).IsStanding());

    soldiering.LeaveEnemyBase();
    EXPECT_FALSE(soldiering.IsReachEnemyBase());
    EXPECT_TRUE(soldiering.Attack());
    EXPECT_FALSE(MoveOf(soldier).IsStanding());
}

TEST_F(SoldieringTest, RearAreaHooksStopTheSoldierAndReportItPassedTheBase) {
    std::vector<std::pair<Entity*, FactionType>> reports;
    TowerCallback callback;
    // The lambda holds reports by reference, which works because the vector is declared first and
    // the callback is replaced by an empty one before the test ends.
    callback.ByPassTheBaseWhenRetreat = [&](Entity& entity, FactionType faction) {
        reports.emplace_back(&entity, faction);
    };
    world.SetLevelCallback(callback);
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    ASSERT_TRUE(soldiering.Retreat());
    soldier.calls.clear();

    // Reaching the rear area only stops the movement and its animation. The flag and the report
    // are checked after the separate call of RetreatByPassTheBase.
    soldiering.ReachRearArea();
    EXPECT_EQ(soldier.calls, (std::vector<std::string>{"StopAnimation"}));
    EXPECT_TRUE(MoveOf(soldier).IsStanding());
    soldiering.RetreatByPassTheBase();
    EXPECT_TRUE(FactionOf(soldier).InRearArea());
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].first, &soldier);
    EXPECT_EQ(reports[0].second, FactionType::Ally);

    soldiering.LeavingRearArea();
    EXPECT_FALSE(FactionOf(soldier).InRearArea());

    // Without a callback passing the base only sets the flag.
    world.SetLevelCallback({});
    soldiering.RetreatByPassTheBase();
    EXPECT_TRUE(FactionOf(soldier).InRearArea());
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(SoldieringTest, PushUpsComeAfterStandingAtThePostLongEnough) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    const float first = soldiering.TimeForPushUp();
    // The wait in seconds becomes a number of steps at 60 a second, so a wait of 5 gives 300.
    // Rounding keeps a product just under a whole number from losing a step.
    const int steps = static_cast<int>(std::lround(first * 60.0f));

    soldiering.SetState(SoldierState::Defense);
    for (int i = 0; i < steps / 2; ++i) world.Step(kStep);
    // Walking in between starts the count again.
    MoveOf(soldier).MoveToEnemy();
    world.Step(kStep);
    EXPECT_EQ(soldiering.TimeForPushUpProgress(), 0.0f);
    MoveOf(soldier).StopMoving();

    // With a wait of 300 steps, 150 were stood before the walk and 298 follow it. Had the walk not
    // reset the count, the push-up would have come long before this point. Checking two steps
    // short and two steps past the wait leaves room for rounding in the summed time.
    for (int i = 0; i < steps - 2; ++i) world.Step(kStep);
    EXPECT_EQ(soldier.Count("AnimationPushUp"), 0);
    for (int i = 0; i < 4; ++i) world.Step(kStep);
    EXPECT_EQ(soldier.Count("AnimationPushUp"), 1);
    // After a push-up a new wait is drawn, from 10 to 19 whole seconds, while the first wait may
    // be as short as 5. The count restarts too, so it holds less than the four steps just run.
    const float next = soldiering.TimeForPushUp();
    EXPECT_GE(next, 10.0f);
    EXPECT_LE(next, 19.0f);
    EXPECT_EQ(next, std::floor(next));
    EXPECT_LT(soldiering.TimeForPushUpProgress(), 4.0f * kStep);

    // Standing outside defence counts nothing.
    soldiering.SetState(SoldierState::Attack);
    world.Step(kStep);
    EXPECT_EQ(soldiering.TimeForPushUpProgress(), 0.0f);
}

TEST_F(SoldieringTest, FirstPushUpComesAfterFiveToNineteenWholeSeconds) {
    // Both start outside the possible range, so the first soldier's wait replaces them.
    float lowest = 100.0f;
    float highest = 0.0f;
    // If the 15 values from 5 to 19 are equally likely, 150 draws miss a given end about 3 times
    // in 100,000, so both ends can be expected exactly. The soldiers are not added to the world,
    // as the wait is already drawn by then.
    for (int i = 0; i < 150; ++i) {
        const float t = SoldieringOf(MakeSoldier("Sword" + std::to_string(i), FactionType::Ally)).TimeForPushUp();
        EXPECT_EQ(t, std::floor(t));
        lowest = std::min(lowest, t);
        highest = std::max(highest, t);
    }
    EXPECT_EQ(lowest, 5.0f);
    EXPECT_EQ(highest, 19.0f);
}

TEST_F(SoldieringTest, StateTasksShowTheStateToAnInspector) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally);
    GiveTree(soldier, "tree(\"Root\")\n    Probe\n");
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    std::vector<std::string> texts;
    // The probe runs inside the tick, while its task is the current one, and the state methods
    // write their text to that task. The text is copied after each call because Attack replaces
    // what IsDefense wrote.
    ProbesOf(soldier).probe = [&](platform::bt::Task& task) {
        soldiering.IsDefense();
        texts.push_back(task.debugInfo);
        soldiering.Attack();
        texts.push_back(task.debugInfo);
    };
    auto& tree = *soldier.gameObject().GetComponent<platform::BehaviorTree>();

    // Showing is a static switch that outlasts this test, so it is on for the single tick and
    // turned off again before the checks.
    platform::bt::TreeViewer::SetShowing(true);
    tree.Tick();
    platform::bt::TreeViewer::SetShowing(false);
    EXPECT_EQ(texts, (std::vector<std::string>{"State = Idle", "State = Idle => Attack"}));
}

TEST_F(SoldieringTest, NamesWhatTheObjectLacks) {
    // A Statue is an Entity without being a Soldier, so the component finds nothing to work on and
    // throws from within AddComponent.
    Entity& unit = MakeUnit<Statue>("Statue", FactionType::Ally);
    try {
        unit.gameObject().AddComponent<Soldiering>();
        FAIL() << "a Soldiering without a Soldier was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Statue\" has no Soldier, which its Soldiering needs");
    }
}

}  // namespace
}  // namespace engine::test
