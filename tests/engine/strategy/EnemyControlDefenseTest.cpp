/*
 * Drives the Defense commander through its cycle: a wave is sent, a wait runs out, attack time
 * begins, and the next wave comes when the current one is beaten or sixty seconds pass. Tests
 * without a tree call the commander's methods or step the world themselves; tests with the shipped
 * tree let it take the decisions. Results are read from the lists the base fixture records (waves,
 * commands, results). The level has to be started before the commander joins, because joining
 * already sends the first wave.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/strategy/EnemyControlDefense.h"
#include "engine/strategy/EnemyControlTestSupport.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/behavior/TaskHandle.h"

namespace engine::test {
namespace {

using ::testing::ElementsAre;

// Offers a task that never ends by itself, to see whether anything completes it.
class Holder final : public platform::Component {
public:
    void RegisterTasks(platform::TaskBinder& binder) override {
        binder.Bind("Hold", [this] {
            // The handle is taken only on the task's first tick, so a test can later ask whether
            // that same run is still going.
            if (platform::bt::Task::current().isStarting) handle = platform::bt::Task::current().handle();
        });
    }
    platform::bt::TaskHandle handle{};
};

class EnemyControlDefenseTest : public CommanderTest {
protected:
    // An empty `tree` leaves the commander without decisions of its own, so only the timers and
    // the test act.
    EnemyControlDefense& Begin(std::int32_t level, const Plan& plan, const std::string& tree = {}) {
        StartLevel(level, plan);
        return Join<EnemyControlDefense>(tree);
    }

    // Steps until the commander's attack time begins; fails after `limit` steps.
    int StepsToAttackTime(EnemyControlDefense& control, int limit) {
        for (int steps = 1; steps <= limit; ++steps) {
            Step(1);
            if (control.IsInAttackTime()) return steps;
        }
        ADD_FAILURE() << "no attack time within " << limit << " steps";
        return limit;
    }

    // Goes through the level manager, which passes the loss on to the commander's counts.
    void Beat(EntityType kind, int count) {
        for (int i = 0; i < count; ++i) levelManager->RemoveEnemy(kind);
    }
};

TEST_F(EnemyControlDefenseTest, SendsTheFirstWaveAsItJoinsTheBattle) {
    // Position 0 of the plan is the miner, 1 the swordsman, 2 the archer. Units of one kind follow
    // each other by half a second, and the delay starts again at 0 for the next kind.
    auto& control = Begin(1, {{0, 3, 2}, {}, 3, 30.0f});
    EXPECT_THAT(waves, ElementsAre(DelayedUnit{EntityType::Sword, 0.0f}, DelayedUnit{EntityType::Sword, 0.5f},
                                   DelayedUnit{EntityType::Sword, 1.0f}, DelayedUnit{EntityType::Archer, 0.0f},
                                   DelayedUnit{EntityType::Archer, 0.5f}));
    // The level manager counts every wave unit for the commander.
    EXPECT_THAT(control.CurrentSoldier(), ElementsAre(0, 3, 2, 0));
    EXPECT_EQ(control.NumAttack(), 3);
    EXPECT_FLOAT_EQ(control.AttackDelay(), 30.0f);
    EXPECT_FALSE(control.IsInAttackTime());
    EXPECT_FALSE(control.IsAttacking());
    EXPECT_FALSE(control.IsEnded());
}

TEST_F(EnemyControlDefenseTest, AboveTheLowLevelBoundWavesAreATenthAsStrong) {
    store->lowLevel = 25;
    // Division by ten drops the remainder: 25 swordsmen become 2, 9 archers become 0 and 10
    // spearmen become 1. The 40 miners send nobody, since a wave has no miners.
    Begin(26, {{40, 25, 9, 10}, {}, 2, 30.0f});
    EXPECT_THAT(waves, ElementsAre(DelayedUnit{EntityType::Sword, 0.0f}, DelayedUnit{EntityType::Sword, 0.5f},
                                   DelayedUnit{EntityType::Spear, 0.0f}));
}

struct FirstWait {
    std::int32_t level;
    float first;
};

class EnemyControlDefenseFirstWait : public EnemyControlDefenseTest, public ::testing::WithParamInterface<FirstWait> {};

TEST_P(EnemyControlDefenseFirstWait, AboveLevelNineIs200SecondsWhateverTheStrategySays) {
    auto& control = Begin(GetParam().level, {{0, 1}, {}, 3, 5.0f});
    EXPECT_FLOAT_EQ(control.AttackDelay(), GetParam().first);
    // Every later wait is the strategy's.
    EXPECT_TRUE(control.CreateNextAttackSoldier());
    EXPECT_FLOAT_EQ(control.AttackDelay(), 5.0f);
}

// Levels 9 and 10 sit on either side of the bound.
INSTANTIATE_TEST_SUITE_P(Levels, EnemyControlDefenseFirstWait,
                         ::testing::Values(FirstWait{9, 5.0f}, FirstWait{10, 200.0f}, FirstWait{30, 200.0f}));

TEST_F(EnemyControlDefenseTest, AttackTimeBeginsOnceTheWaitHasRunOut) {
    auto& control = Begin(1, {{0, 1}, {}, 3, 1.0f});
    // A step is a sixtieth of a second, so 59 steps stop just short of the 1 s wait. The three
    // further steps leave room for rounding.
    Step(59);
    EXPECT_FALSE(control.IsInAttackTime());
    EXPECT_GT(control.AttackTimeProgress(), 0.95f);
    Step(3);
    EXPECT_TRUE(control.IsInAttackTime());
    EXPECT_EQ(control.AttackTimeProgress(), 0.0f);
}

TEST_F(EnemyControlDefenseTest, SixtySecondsOfAttackTimeForceTheNextWaveAndCompleteNoTask) {
    StartLevel(1, {{0, 2}, {}, 3, 1.0f});
    // Assembled by hand instead of through Begin, because the commander needs the Holder beside it
    // and a tree that runs nothing but its task.
    platform::GameObject* object = platform::GameObject::Create("EnemyControl", &view->transform());
    object->AddComponent<Updater>();
    object->AddComponent<Holder>();
    object->AddComponent<platform::BehaviorTree>()->SetAsset(
        platform::BehaviorTreeAsset::Parse("tree(\"Root\")\n    Hold\n", "Trees/Hold"));
    object->AddComponent<HasBehavior>();
    auto* control = object->AddComponent<EnemyControlDefense>();
    ASSERT_TRUE(world.AddEntity(*control));

    StepsToAttackTime(*control, 70);
    const platform::bt::TaskHandle held = object->GetComponent<Holder>()->handle;
    ASSERT_TRUE(held.isRunning());
    // Sixty seconds are 3600 steps; checking after 3599 and again two steps later encloses the
    // moment of the forced wave.
    Step(3599);
    EXPECT_TRUE(control->IsInAttackTime());
    EXPECT_EQ(waves.size(), 2u);
    Step(2);
    EXPECT_FALSE(control->IsInAttackTime());
    EXPECT_EQ(waves.size(), 4u);
    EXPECT_EQ(control->NumAttack(), 2);
    EXPECT_EQ(control->Time(), 0.0f);
    // The timeout sends the wave by itself and must not finish whatever task the tree is running.
    EXPECT_TRUE(held.isRunning());
    EXPECT_TRUE(results.empty());
}

TEST_F(EnemyControlDefenseTest, WithOneWaveTheFirstNextWaveIsThePlayersVictory) {
    auto& control = Begin(1, {{0, 1}, {}, 1, 0.5f}, "Trees/EnemyControlDefense");
    // The wave is beaten before attack time, yet the commander still waits for it. Only then does
    // the tree attack and ask for the next wave, which takes the count from 1 to 0 and ends the
    // battle instead of sending units.
    Beat(EntityType::SwordEnemy, 1);
    StepsToAttackTime(control, 60);
    Step(1);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack));
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_TRUE(control.IsEnded());
    EXPECT_EQ(waves.size(), 1u);

    // The battle is over: no further report, wave or countdown.
    Step(5000);
    // 5000 steps are over 80 seconds, longer than the wait and the sixty seconds together, so a
    // timer still running would have shown itself.
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(waves.size(), 1u);
    EXPECT_EQ(control.NumAttack(), 0);
}

TEST_F(EnemyControlDefenseTest, TreeCounterAttacksOnceAndSendsTheNextWaveWhenOneIsBeaten) {
    // The count goes 3, 2, 1, 0 while waves of two bring the recorded units to 2, 4 and 6. The
    // third request ends the battle. Later attack times add no second Attack command.
    auto& control = Begin(1, {{0, 2}, {}, 3, 1.0f}, "Trees/EnemyControlDefense");
    StepsToAttackTime(control, 70);
    Step(30);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack));
    EXPECT_TRUE(control.IsAttacking());
    EXPECT_EQ(waves.size(), 2u);

    Beat(EntityType::SwordEnemy, 2);
    Step(1);
    EXPECT_EQ(waves.size(), 4u);
    EXPECT_FALSE(control.IsInAttackTime());
    EXPECT_EQ(control.NumAttack(), 2);

    // Second wave beaten at its attack time; the third is the last.
    StepsToAttackTime(control, 70);
    Beat(EntityType::SwordEnemy, 2);
    Step(1);
    EXPECT_EQ(waves.size(), 6u);
    StepsToAttackTime(control, 70);
    Beat(EntityType::SwordEnemy, 2);
    Step(1);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(waves.size(), 6u);
    EXPECT_THAT(commands, ElementsAre(ControlCommand::Attack));
}

// Only the first call reports and returns true. After it, a request for a wave is refused and
// leaves the count untouched.
TEST_F(EnemyControlDefenseTest, EndGameReportsOnce) {
    auto& control = Begin(1, {{0, 1}, {}, 2, 1.0f});
    EXPECT_TRUE(control.EndGame());
    EXPECT_FALSE(control.EndGame());
    EXPECT_FALSE(control.CreateNextAttackSoldier());
    EXPECT_EQ(control.NumAttack(), 2);
    EXPECT_THAT(results, ElementsAre(true));
}

// The wave was sent as Sword and Archer, but losses arrive as SwordEnemy and ArcherEnemy; both
// names lead to the same count. An empty field does not mean the waves are used up.
TEST_F(EnemyControlDefenseTest, CurrentSoldierEmptyMeansTheCountsAddUpToNothing) {
    auto& control = Begin(1, {{0, 1, 1}, {}, 2, 1.0f});
    EXPECT_FALSE(control.CurrentSoldierEmpty());
    Beat(EntityType::SwordEnemy, 1);
    EXPECT_FALSE(control.CurrentSoldierEmpty());
    Beat(EntityType::ArcherEnemy, 1);
    EXPECT_TRUE(control.CurrentSoldierEmpty());
    EXPECT_TRUE(control.HadMoreCounterAttack());
}

}  // namespace
}  // namespace engine::test
