#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "engine/behavior/BehaviorTestSupport.h"
#include "engine/combat/DistanceXY.h"
#include "engine/world/BehaviorActivity.h"

namespace engine::test {
namespace {

// The command branches every soldier tree has: a change of command stops what the soldier
// was doing and starts the movement of the new one once.
constexpr const char* kSoldierTree = R"(tree("Root")
    sequence
        IsAlive
        fallback
            tree("Retreat")
            tree("Defense")
            tree("Attack")
tree("Retreat")
    while IsRetreatCommand
        sequence
            not IsRetreat
            StopCurrentAction
            Retreat
tree("Defense")
    while IsDefenseCommand
        sequence
            not IsDefense
            StopCurrentAction
            MoveToDefensePosition
tree("Attack")
    while IsAttackCommand
        sequence
            not IsAttack
            StopCurrentAction
            StopMovingToDefense
            Attack
)";

class SoldierTreeTest : public BehaviorTest {
protected:
    SoldierTreeTest() { world.AddActivity(std::make_unique<BehaviorActivity>(world, kStep)); }

    // One frame of the game: the engine's physics moves the bodies, then one battle step.
    void Frame() {
        engine.Frame(kStep);
        world.Step(kStep);
    }
};

TEST_F(SoldierTreeTest, DefendsAtItsPostThenMarchesWhenOrderedToAttack) {
    RecordingSoldier& soldier = MakeSoldier("Sword", FactionType::Ally, {0.0f, 0.0f, 0.0f});
    const platform::Vector3 post{3.0f, -1.0f, 0.0f};
    soldier.SetDefensePosition(post);
    GiveTree(soldier, kSoldierTree);
    ASSERT_TRUE(world.AddEntity(soldier));
    Soldiering& soldiering = SoldieringOf(soldier);
    Move& move = MoveOf(soldier);

    int frames = 0;
    while (!(soldiering.State() == SoldierState::Defense && move.IsStanding()) && frames < 600) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 600) << "never stood at its post";
    EXPECT_GT(frames, 60) << "3.2 units at under 1.35 units per second";
    EXPECT_LE(DistanceXY::DistancePower2(PositionOf(soldier), post), 0.04f);
    EXPECT_FLOAT_EQ(PositionOf(soldier).z, PositionOf(soldier).y) << "drawn at its height";
    EXPECT_EQ(soldier.Count("AnimationMove"), 1);

    // Standing at the post, the tree starts nothing new.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_TRUE(move.IsStanding());
    EXPECT_EQ(soldier.Count("AnimationMove"), 1);

    allyControl.SetCommand(ControlCommand::Attack);
    const float x = PositionOf(soldier).x;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_EQ(soldiering.State(), SoldierState::Attack);
    EXPECT_GT(PositionOf(soldier).x, x + 0.3f);
    EXPECT_EQ(soldier.Count("AnimationMove"), 2);
}

}  // namespace
}  // namespace engine::test
