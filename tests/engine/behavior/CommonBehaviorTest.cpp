/*
 * Tests the tasks and checks that CommonBehavior offers to any entity with a tree: the command
 * checks of its side, the alive check and WaitTime. The check tests call the component directly,
 * while the wait tests step the world and let the behaviour activity tick the tree. A Probe placed
 * after a wait in a sequence shows the tick on which the wait succeeded, because the sequence
 * reaches it only then. Both control managers come from the base fixture, and some tests swap or
 * clear one before asking.
 */
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorTestSupport.h"
#include "engine/world/BehaviorActivity.h"
#include "platform/behavior/TreeViewer.h"

namespace engine::test {
namespace {

class CommonBehaviorTest : public BehaviorTest {
protected:
    // The base fixture leaves trees to be ticked by hand; with this activity each
    // world.Step(kStep) ticks them.
    CommonBehaviorTest() { world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep)); }

    // A statue-like entity with a tree: no movement, only the shared tasks.
    Entity& MakeThinker(const std::string& name, FactionType faction, const std::string& tree) {
        // The tree and its task components are attached before AddEntity, so the entity joins the
        // world complete.
        Entity& entity = Make<Statue>(name, faction);
        GiveTree(entity, tree);
        EXPECT_TRUE(world.AddEntity(entity));
        return entity;
    }

    static CommonBehavior& CommonOf(Entity& entity) { return *entity.gameObject().GetComponent<CommonBehavior>(); }
};

// Enough of a tree for the tests that question CommonBehavior directly and never step the world.
constexpr const char* kProbeOnly = "tree(\"Root\")\n    Probe\n";

// Towers read the same command differently from soldiers: a Retreat command means defence for a
// tower, while Defense and Attack both mean tower retreat.
TEST_F(CommonBehaviorTest, CommandChecksReadTheirOwnSide) {
    struct Case {
        ControlCommand command;
        bool retreat, defense, attack, towerRetreat, towerDefense;
    };
    const Case cases[] = {
        {ControlCommand::Retreat, true, false, false, false, true},
        {ControlCommand::Defense, false, true, false, true, false},
        {ControlCommand::Attack, false, false, true, true, false},
    };
    CommonBehavior& ally = CommonOf(MakeThinker("Ally", FactionType::Ally, kProbeOnly));
    CommonBehavior& enemy = CommonOf(MakeThinker("Enemy", FactionType::Enemy, kProbeOnly));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ToString(c.command)));
        allyControl.SetCommand(c.command);
        // The other side's command never leaks in.
        enemyControl.SetCommand(c.command == ControlCommand::Attack ? ControlCommand::Retreat : ControlCommand::Attack);
        EXPECT_EQ(ally.IsRetreatCommand(), c.retreat);
        EXPECT_EQ(ally.IsDefenseCommand(), c.defense);
        EXPECT_EQ(ally.IsAttackCommand(), c.attack);
        EXPECT_EQ(ally.IsTowerRetreatCommand(), c.towerRetreat);
        EXPECT_EQ(ally.IsTowerDefenseCommand(), c.towerDefense);

        // The same case with the sides swapped. The other manager again holds a different command,
        // so reading the wrong one would change the answers.
        enemyControl.SetCommand(c.command);
        allyControl.SetCommand(c.command == ControlCommand::Attack ? ControlCommand::Retreat : ControlCommand::Attack);
        EXPECT_EQ(enemy.IsRetreatCommand(), c.retreat);
        EXPECT_EQ(enemy.IsDefenseCommand(), c.defense);
        EXPECT_EQ(enemy.IsAttackCommand(), c.attack);
        EXPECT_EQ(enemy.IsTowerRetreatCommand(), c.towerRetreat);
        EXPECT_EQ(enemy.IsTowerDefenseCommand(), c.towerDefense);
    }
}

// No command is ever set on the fresh manager, so the answers show its starting command, Defense,
// for which a tower retreats.
TEST_F(CommonBehaviorTest, ANewSideDefends) {
    DefaultControlManager fresh;
    world.Managers().control = &fresh;
    CommonBehavior& common = CommonOf(MakeThinker("Ally", FactionType::Ally, kProbeOnly));
    EXPECT_TRUE(common.IsDefenseCommand());
    EXPECT_FALSE(common.IsRetreatCommand());
    EXPECT_FALSE(common.IsAttackCommand());
    EXPECT_FALSE(common.IsTowerDefenseCommand());
    EXPECT_TRUE(common.IsTowerRetreatCommand());
}

// The missing manager is reported when the check is called, not when the component is added, and
// the message carries both the entity's name and the manager's.
TEST_F(CommonBehaviorTest, ACommandCheckWithoutItsManagerNamesIt) {
    world.Managers().enemyControl = nullptr;
    CommonBehavior& common = CommonOf(MakeThinker("Enemy", FactionType::Enemy, kProbeOnly));
    try {
        common.IsAttackCommand();
        FAIL() << "no manager, yet an answer";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "\"Enemy\" asks for its side's command, but the world has no EnemyControlManager");
    }
}

// No step runs between the kill and the second check: the answer changes at once.
TEST_F(CommonBehaviorTest, AliveUntilKilled) {
    Entity& entity = MakeThinker("Ally", FactionType::Ally, kProbeOnly);
    EXPECT_TRUE(CommonOf(entity).IsAlive());
    entity.KillMe();
    EXPECT_FALSE(CommonOf(entity).IsAlive());
}

TEST_F(CommonBehaviorTest, WaitEndsOnTheFirstTickThatReachesItsDuration) {
    struct Case {
        const char* wait;
        int probedOnTick;
    };
    // The starting tick counts 0; the k-th one after it counts k steps.
    const Case cases[] = {
        {"WaitTime(0)", 1},
        {"WaitTime(0.0166)", 2},
        {"WaitTime(0.05)", 4},
        // Sixty single-precision steps add up to just below 1 s.
        {"WaitTime(1)", 62},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wait);
        const std::string tree = std::string("tree(\"Root\")\n    sequence\n        ") + c.wait + "\n        Probe\n";
        Entity& entity = MakeThinker(c.wait, FactionType::Ally, tree);
        ProbeTasks& probes = ProbesOf(entity);
        int tick = 0;
        // The cap turns a wait that never ends into a failed comparison instead of an endless
        // loop.
        while (probes.probes == 0 && tick < 200) {
            world.Step(kStep);
            ++tick;
        }
        EXPECT_EQ(tick, c.probedOnTick);
        // Takes the finished entity out of the world before the next case adds its own.
        world.RemoveEntity(entity);
    }
}

TEST_F(CommonBehaviorTest, RangedWaitDrawsItsLengthAnewEveryTick) {
    Entity& entity = MakeThinker("Ally", FactionType::Ally,
                                 "tree(\"Root\")\n    sequence\n        WaitTime(1, 3)\n        Probe\n");
    // Seeded after the entity is made, so only draws from here on count. The loop replays what the
    // task should do: one draw per tick, compared with the time elapsed so far.
    platform::Random::InitState(77);
    int expected = 0;
    for (float elapsed = 0.0f;; elapsed += kStep, ++expected) {
        if (platform::Random::Range(1.0f, 3.0f) <= elapsed) break;
    }
    // The same seed must be set again right before stepping, so that the tree sees the very draws
    // of the loop above.
    platform::Random::InitState(77);
    int tick = 0;
    while (ProbesOf(entity).probes == 0 && tick < 400) {
        world.Step(kStep);
        ++tick;
    }
    // The draw at elapsed 0 belongs to tick 1, so a draw that first succeeds after 70 steps ends
    // the wait on tick 71. The middle of the range, 2 s, would be about 120 steps.
    EXPECT_EQ(tick, expected + 1);
    EXPECT_LT(tick, 120) << "a fresh draw every tick ends well before the middle of the range";
}

TEST_F(CommonBehaviorTest, WaitShowsWhatIsLeftToAnInspector) {
    Entity& entity = MakeThinker("Ally", FactionType::Ally, "tree(\"Root\")\n    WaitTime(0.05)\n");
    auto& tree = *entity.gameObject().GetComponent<platform::BehaviorTree>();
    // Showing is a static switch shared by all trees, so it is turned off again once the path is
    // read. The first step counts 0 and the second one step, leaving 0.05 - 0.0167, shown as
    // 0.033.
    platform::bt::TreeViewer::SetShowing(true);
    world.Step(kStep);
    world.Step(kStep);
    const std::string path = tree.RunningPath();
    platform::bt::TreeViewer::SetShowing(false);
    EXPECT_NE(path.find("WaitTime(0.05) [t-0.033]"), std::string::npos) << path;
}

// The bare object carries no HasBehavior, so adding the component is itself what throws.
TEST_F(CommonBehaviorTest, NeedsAHasBehavior) {
    platform::GameObject* object = platform::GameObject::Create("Bare", &view->transform());
    EXPECT_THROW(object->AddComponent<CommonBehavior>(), std::logic_error);
}

}  // namespace
}  // namespace engine::test
