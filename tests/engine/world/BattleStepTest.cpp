/*
 * Drives battle worlds through fixed time steps and compares what ran, how often and in which
 * order. Frame time enters a FixedStepDriver, which hands whole steps to an entity manager; the
 * manager updates the level manager, then its activities from the last added to the first.
 * Activities reach the units' updaters, behaviour trees and fight managers, and callbacks note
 * each visit in a log or counter. Because adding order decides running order, destruction is added
 * first and fighting last.
 */
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world/BehaviorActivity.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/TaskExtensions.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "engine/world/FightingActivity.h"
#include "engine/world/FixedStepDriver.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/WorldTestSupport.h"

namespace engine::test {
namespace {

using BattleStep = WorldTest;

// Offers the trees of its object a wait that counts battle time as the soldier tasks do, and
// a task that reports each tick.
class WaitingTasks final : public EntityComponent {
public:
    void RegisterTasks(platform::TaskBinder& binder) override {
        binder.Bind("WaitTime", [this](float duration) { WaitTime(duration); });
        binder.Bind("Report", [this] {
            if (onTick) onTick();
            return true;
        });
    }

    void WaitTime(float duration) {
        platform::bt::Task& task = platform::bt::Task::current();
        auto* behavior = gameObject().GetComponent<HasBehavior>();
        // The step is counted before the elapsed time is read, yet the starting tick still reads
        // 0, so tick n reads n - 1 steps.
        TaskExtensions::Step(task, behavior->TimeStep());
        TaskExtensions::FormatDebugInfo(task, duration);
        const float elapsed = TaskExtensions::GetElapsedTime(task);
        // Counted before the check, so the first tick is 1 and a succeededOnTick of 0 can only
        // mean that the wait has not ended.
        ++waitTicks;
        debugTexts.push_back(task.debugInfo);
        if (elapsed >= duration) {
            succeededOnTick = waitTicks;
            task.Succeed();
        }
    }

    int waitTicks = 0;
    int succeededOnTick = 0;
    std::vector<std::string> debugTexts;
    std::function<void()> onTick;
};

// Gives an entity a behaviour tree parsed from `text`, ticked by the world's behaviour activity.
WaitingTasks& GiveTree(Entity& entity, const char* text) {
    AttachTree(entity, text);
    return *entity.gameObject().AddComponent<WaitingTasks>();
}

// One driver is fed `frames` in order and keeps its remainder between them; `stepsPerFrame` is
// read by the same index, so it needs an entry for each frame.
struct FrameCase {
    const char* name;
    std::vector<float> frames;
    std::vector<int> stepsPerFrame;
};

// Two frames of 0.01 gather 0.02: no step on the first, one on the second, with about 0.0033 left
// over. Sixty single-precision steps add up to slightly more than 1, so the count for the long
// frame hinges on float rounding.
TEST_F(BattleStep, FixedStepsInSinglePrecision) {
    const FrameCase cases[] = {
        // 0.05 leaves a remainder just below one step, so the second frame runs three.
        {"two frames of 0.05 s", {0.05f, 0.05f}, {2, 3}},
        {"two frames of 0.01 s", {0.01f, 0.01f}, {0, 1}},
        {"paused frame", {0.0f}, {0}},
        {"exactly one step", {0.016666668f}, {1}},
        {"a long frame is not capped", {1.0f}, {60}},
    };
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        DefaultEntityManager stepped(view, nullptr, {}, nullptr, nullptr, nullptr, true);
        int steps = 0;
        float lastDelta = 0.0f;
        stepped.AddActivity(std::make_unique<ScriptedActivity>([&](float delta) {
            ++steps;
            lastDelta = delta;
        }));
        FixedStepDriver driver(stepped);
        for (std::size_t i = 0; i < c.frames.size(); ++i) {
            steps = 0;
            driver.Step(c.frames[i]);
            EXPECT_EQ(steps, c.stepsPerFrame[i]) << "frame " << i;
        }
        // The paused case runs no step and leaves lastDelta at 0. Otherwise the comparison is
        // exact: activities must receive the step constant, not the frame's length.
        if (lastDelta != 0.0f) {
            EXPECT_EQ(lastDelta, FixedStepDriver::kStep);
        }
    }
}

TEST_F(BattleStep, LevelManagerFirstThenActivitiesFromTheLastAdded) {
    std::vector<std::string> log;
    RecordingLevelManager level;
    level.onUpdate = [&] { log.push_back("level"); };
    world.Managers().level = &level;
    for (const char* name : {"destruction", "update", "behaviour", "fighting"}) {
        world.AddActivity(std::make_unique<ScriptedActivity>([&log, name](float) { log.push_back(name); }));
    }
    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"level", "fighting", "behaviour", "update", "destruction"}));
}

TEST_F(BattleStep, CallbacksRunFromTheLastAddedAndNewOnesWaitForTheNextPass) {
    Sword& sword = Make<Sword>("Sword");
    std::vector<std::string> log;
    Updater& updater = UpdaterOf(sword);
    updater.OnBegin([&] { log.push_back("begin A"); }).OnBegin([&] { log.push_back("begin B"); });
    updater.OnUpdate([&](float) { log.push_back("update A"); });
    updater.OnUpdate([&](float) {
        log.push_back("update B");
        // The size is 1 here in the first pass and 2 in the second, so each of them adds an
        // "update C". The one added in the second pass would first run in a third.
        if (log.size() < 4) updater.OnUpdate([&](float) { log.push_back("update C"); });
    });

    world.AddEntity(sword);
    EXPECT_EQ(log, (std::vector<std::string>{"begin B", "begin A"}));

    log.clear();
    updater.ProcessUpdate(FixedStepDriver::kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"update B", "update A"}));
    log.clear();
    updater.ProcessUpdate(FixedStepDriver::kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"update C", "update B", "update A"}));
}

TEST_F(BattleStep, AUnitCreatedDuringTheUpdateActivityIsUpdatedFromTheNextStep) {
    world.AddActivity(std::make_unique<UpdateActivity>(world));
    int newcomerUpdates = 0;
    Sword& spawner = Spawn<Sword>("Spawner");
    bool spawned = false;
    UpdaterOf(spawner).OnUpdate([&](float) {
        if (spawned) return;
        spawned = true;
        Sword& newcomer = Make<Sword>("Newcomer");
        UpdaterOf(newcomer).OnUpdate([&](float) { ++newcomerUpdates; });
        world.AddEntity(newcomer);
    });

    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(newcomerUpdates, 0);
    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(newcomerUpdates, 1);
}

// KillMe in the fight only marks the victim, so its tree and updater still run later in the same
// step and find it dead. Destruction, added first and so run last, then takes it out of the entity
// list and both component lists.
TEST_F(BattleStep, AUnitKilledWhileFightingIsStillTickedAndUpdatedThatStepAndGoneAfter) {
    ScriptedFightManager prepair;
    ScriptedFightManager fight;
    world.Managers().prepair = &prepair;
    world.Managers().fight = &fight;
    world.AddActivity(std::make_unique<DestructionActivity>(world));
    world.AddActivity(std::make_unique<UpdateActivity>(world));
    world.AddActivity(std::make_unique<BehaviorActivity>(world, FixedStepDriver::kStep));
    world.AddActivity(std::make_unique<FightingActivity>(world));

    Sword& victim = Make<Sword>("Victim", FactionType::Enemy);
    std::vector<std::string> log;
    GiveTree(victim, "tree(\"Root\")\n    Report\n").onTick = [&] {
        log.push_back(victim.IsAlive() ? "tick alive" : "tick dead");
    };
    ASSERT_TRUE(world.AddEntity(victim));
    prepair.onProcess = [&] { log.push_back("prepair"); };
    fight.onProcess = [&] {
        log.push_back("fight");
        victim.KillMe();
    };
    UpdaterOf(victim).OnUpdate([&](float) { log.push_back(victim.IsAlive() ? "update alive" : "update dead"); });

    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"prepair", "fight", "tick dead", "update dead"}));
    EXPECT_TRUE(world.Entities().empty());
    EXPECT_TRUE(world.FindComponents<Updater>().empty());
    EXPECT_TRUE(world.FindComponents<HasBehavior>().empty());

    log.clear();
    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(log, (std::vector<std::string>{"prepair", "fight"}));
}

struct WaitCase {
    const char* tree;
    int succeedsOnTick;
};

// For 0.1 the sixth step after the starting tick reaches the duration, hence tick 7. A duration of
// 0 is met by the starting tick's reading of 0, because the wait compares with >=.
TEST_F(BattleStep, AWaitCountsBattleTimeFromItsStartingTick) {
    // The starting tick reads 0; then 1/60, 2/60 and 3/60, which reaches 0.05.
    const WaitCase cases[] = {
        {"tree(\"Root\")\n    WaitTime(0.05)\n", 4},
        {"tree(\"Root\")\n    WaitTime(0.0)\n", 1},
        {"tree(\"Root\")\n    WaitTime(0.1)\n", 7},
    };
    for (const WaitCase& c : cases) {
        SCOPED_TRACE(c.tree);
        DefaultEntityManager ticking(view, nullptr, {}, nullptr, nullptr, nullptr, true);
        ticking.AddActivity(std::make_unique<BehaviorActivity>(ticking, FixedStepDriver::kStep));
        Sword& waiter = Make<Sword>("Waiter");
        WaitingTasks& tasks = GiveTree(waiter, c.tree);
        ASSERT_TRUE(ticking.AddEntity(waiter));
        // The limit of 10 lies above the longest case's 7 ticks, so a wait that never ends fails
        // the check below with 0 instead of looping forever.
        for (int tick = 0; tick < 10 && tasks.succeededOnTick == 0; ++tick) ticking.Step(FixedStepDriver::kStep);
        EXPECT_EQ(tasks.succeededOnTick, c.succeedsOnTick);
        ticking.RemoveEntity(waiter);
    }
}

// The first step runs with the viewer off and leaves an empty text. The next three show the
// duration minus the elapsed time: 0.05 - 1/60 is 0.033, 0.05 - 2/60 is 0.017, and 3/60 leaves
// 0.000.
TEST_F(BattleStep, AWaitShowsItsRemainingTimeOnlyToAnInspector) {
    world.AddActivity(std::make_unique<BehaviorActivity>(world, FixedStepDriver::kStep));
    Sword& waiter = Make<Sword>("Waiter");
    WaitingTasks& tasks = GiveTree(waiter, "tree(\"Root\")\n    WaitTime(0.05)\n");
    ASSERT_TRUE(world.AddEntity(waiter));

    world.Step(FixedStepDriver::kStep);
    platform::bt::TreeViewer::SetShowing(true);
    for (int i = 0; i < 3; ++i) world.Step(FixedStepDriver::kStep);
    // The switch is static and would stay on for later tests, so it is turned off before the
    // expectation.
    platform::bt::TreeViewer::SetShowing(false);

    EXPECT_EQ(tasks.debugTexts, (std::vector<std::string>{"", "t-0.033", "t-0.017", "t-0.000"}));
}

TEST_F(BattleStep, TreesTickOncePerTimeStepGathered) {
    Sword& unit = Make<Sword>("Unit");
    int ticks = 0;
    GiveTree(unit, "tree(\"Root\")\n    Report\n").onTick = [&] { ++ticks; };
    auto& behavior = *unit.gameObject().GetComponent<HasBehavior>();
    EXPECT_TRUE(unit.gameObject().GetComponent<platform::BehaviorTree>()->manualTicking());

    behavior.SetTimeStep(0.02f);
    // 0.05 holds two steps of 0.02 and leaves 0.01, which the next call's 0.01 fills up to a
    // third.
    behavior.Tick(0.05f);
    EXPECT_EQ(ticks, 2);
    behavior.Tick(0.01f);
    EXPECT_EQ(ticks, 3);

    // A step of 0 could never use up the gathered time, so Tick throws instead of running.
    behavior.SetTimeStep(0.0f);
    EXPECT_THROW(behavior.Tick(0.01f), std::logic_error);
}

// `updates` has its full size before the callbacks take references to it. Each slot must end at
// exactly 1, so a skipped updater and one run twice both show.
TEST_F(BattleStep, TheUpdateActivityServesMoreUpdatersThanItsArrayWasSizedFor) {
    world.AddActivity(std::make_unique<UpdateActivity>(world));
    const std::size_t count = UpdateActivity::MaxInstances + 5;
    std::vector<int> updates(count, 0);
    for (std::size_t i = 0; i < count; ++i) {
        UpdaterOf(Spawn<Arrow>("Arrow")).OnUpdate([&updates, i](float) { ++updates[i]; });
    }
    world.Step(FixedStepDriver::kStep);
    EXPECT_EQ(updates, std::vector<int>(count, 1));
}

}  // namespace
}  // namespace engine::test
