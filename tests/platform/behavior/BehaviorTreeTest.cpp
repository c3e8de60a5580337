/*
 * Runs behavior trees tick by tick and checks what each tick returns and which tasks it called.
 * The fixture puts a Probe, whose tasks record their calls, and a BehaviorTree on one object, and
 * turns off ticking per frame so that a test decides when the tree advances. A test sets a tree
 * with Use, steers it through the probe's flags, its hook or the handles left by Run, and takes
 * the call list after the ticks of interest. The binding tests use a second component with
 * overloaded tasks to check how names and arguments are matched.
 */
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeError.h"
#include "platform/behavior/TreeViewer.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"
#include "platform/behavior/TaskHandle.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"

namespace platform {
namespace {

using bt::Status;

// Offers the tasks the tests' trees are written with, and records what the tree did.
//   Check("x")  bool: returns flags["x"]          Log("x")   bool: true
//   Run("x")    void: keeps running; its handle is kept in handles["x"]
//   Count(n)    void: counts its ticks in the item slot and succeeds on the n-th
//   Now(ok)     void: completes itself inside its first call
class Probe final : public Component {
public:
    // Shared by the tasks in call order, so it also shows the order in which a tree visits its
    // nodes.
    std::vector<std::string> calls;
    // Read with operator[], so a name that no test has set counts as false and its Check fails.
    std::map<std::string, bool> flags;
    // Each call of Run overwrites the entry for its name. A test that needs the handle of an
    // earlier run has to copy it before that task starts again.
    std::map<std::string, bt::TaskHandle> handles;
    // The value of isStarting at each call of Run, whatever the task's name. TakeCalls does not
    // clear it, so it covers the whole test.
    std::vector<bool> starts;
    // Called at the end of Run, while that task is still the current one. Tests use it to act on
    // the tree from inside a tick.
    std::function<void()> onRun;

    // The return type decides how a task ends. A bool is its result at once, while a void task
    // keeps running until it is completed through Task::current() or a handle.
    void RegisterTasks(TaskBinder& binder) override {
        binder.Bind("Check", [this](const std::string& name) {
            calls.push_back(name + "?");
            return flags[name];
        });
        binder.Bind("Log", [this](std::string_view name) {
            calls.emplace_back(name);
            return true;
        });
        binder.Bind("Run", this, &Probe::Run);
        binder.Bind("Count", [this](int n) {
            auto& task = bt::Task::current();
            // The slot has to hold an int before the cast below, since any_cast throws on an empty
            // slot or another type. Resetting it here also makes each run count from 1.
            if (task.isStarting) task.item = 0;
            const int ticks = std::any_cast<int>(task.item) + 1;
            task.item = ticks;
            calls.push_back("Count" + std::to_string(ticks));
            // The first tick already counts as 1, so n must be at least 1 for the task to succeed.
            if (ticks == n) task.Succeed();
        });
        binder.Bind("Now", [](bool ok) { bt::Task::current().Complete(ok); });
    }

    // The call, the starting flag and the handle are recorded before the hook runs, and no member
    // is touched after it, because the hook may destroy the probe.
    void Run(std::string name) {
        auto& task = bt::Task::current();
        calls.push_back(name);
        starts.push_back(task.isStarting);
        handles[name] = task.handle();
        // A copy, because the hook may destroy this component and with it `onRun`.
        if (auto hook = onRun) hook();
    }
};

class BehaviorTreeRun : public testing::Test {
protected:
    BehaviorTreeRun() {
        object_ = GameObject::Create("Unit");
        probe_ = object_->AddComponent<Probe>();
        tree_ = object_->AddComponent<BehaviorTree>();
        tree_->SetManualTicking(true);
    }

    // May be called again within a test to put another tree on the same component.
    void Use(const std::string& text) { tree_->SetAsset(BehaviorTreeAsset::Parse(text, "Trees/Test")); }
    // Leaves the list empty, so each expectation covers just the calls since the previous take.
    std::vector<std::string> TakeCalls() { return std::exchange(probe_->calls, {}); }

    Engine engine_;
    GameObject* object_ = nullptr;
    Probe* probe_ = nullptr;
    BehaviorTree* tree_ = nullptr;
};

using Calls = std::vector<std::string>;

TEST_F(BehaviorTreeRun, SequenceResumesAtItsRunningChildAndRootRestartsAfterCompletion) {
    Use(R"(tree("Root")
    sequence
        Log("a")
        Run("b")
        Log("c")
)");
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(TakeCalls(), (Calls{"a", "b"}));
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(TakeCalls(), (Calls{"b"}));

    // Completed from outside between ticks: the next tick moves on without calling it again.
    probe_->handles["b"].Succeed();
    EXPECT_FALSE(probe_->handles["b"].isRunning());
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"c"}));

    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(TakeCalls(), (Calls{"a", "b"}));
    // Tick 1 starts "b" and tick 2 continues it. Tick 3 does not call it, as it was completed from
    // outside, and tick 4 starts a new run.
    EXPECT_EQ(probe_->starts, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(tree_->tickCount(), 4);
}

TEST_F(BehaviorTreeRun, SequenceStopsAtFailureAndFallbackAtSuccess) {
    Use(R"(tree("Root")
    fallback
        sequence
            Check("x")
            Log("after x")
        Check("y")
        Log("last")
)");
    // With x false the sequence stops before "after x", and the fallback then stops at y before
    // "last".
    probe_->flags = {{"x", false}, {"y", true}};
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"x?", "y?"}));

    // Assigning the map drops y as well. That does not matter here, because the sequence succeeds
    // and y is not reached.
    probe_->flags = {{"x", true}};
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"x?", "after x"}));

    Use(R"(tree("Root")
    fallback
        Check("x")
        Check("y")
)");
    // Both names now read as false, so the fallback runs out of children and fails.
    probe_->flags = {};
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_EQ(TakeCalls(), (Calls{"x?", "y?"}));
}

// The tree text is a single line placed under Root. The flag only matters to the lines that
// contain Check.
struct DecoratorCase {
    const char* tree;
    bool flag;
    Status expected;
};

TEST_F(BehaviorTreeRun, NotAndMuteMapResultsAndPassRunningThrough) {
    const DecoratorCase cases[] = {
        {"not Check(\"f\")", true, Status::Failed},     {"not Check(\"f\")", false, Status::Succeeded},
        {"mute Check(\"f\")", false, Status::Succeeded}, {"mute Check(\"f\")", true, Status::Succeeded},
        {"not not Check(\"f\")", true, Status::Succeeded}, {"not Run(\"r\")", true, Status::Running},
        {"mute Now(false)", true, Status::Succeeded},    {"not Now(true)", true, Status::Failed},
    };
    for (const auto& c : cases) {
        // Each case gets a tree of its own, so the Run that is left running in one of them does
        // not carry over into the next.
        Use(std::string("tree(\"Root\")\n    ") + c.tree + "\n");
        probe_->flags["f"] = c.flag;
        EXPECT_EQ(tree_->Tick(), c.expected) << c.tree << " with " << c.flag;
    }
}

TEST_F(BehaviorTreeRun, WhileAbortsItsRunningChildWhenTheConditionTurnsFalse) {
    Use(R"(tree("Root")
    while Check("go")
        Run("work")
)");
    probe_->flags["go"] = true;
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(TakeCalls(), (Calls{"go?", "work", "go?", "work"}));
    const bt::TaskHandle first = probe_->handles["work"];
    EXPECT_TRUE(first.isRunning());

    probe_->flags["go"] = false;
    // The condition is asked before the body. Once it is false, the running "work" is aborted
    // without another call, and the while fails in that same tick.
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_EQ(TakeCalls(), (Calls{"go?"}));
    EXPECT_FALSE(first.isRunning());
    // A handle converts to true if it refers to a run at all, even one that has ended; a
    // default-constructed one converts to false. Whether the run is still going is what isRunning
    // tells.
    EXPECT_TRUE(static_cast<bool>(first));

    // The aborted run's handle is inert: it neither completes nor disturbs the next run.
    probe_->flags["go"] = true;
    EXPECT_EQ(tree_->Tick(), Status::Running);
    // Goes through a copy because first is const. The copy names the same ended run, so the new
    // run of "work" must stay as it is.
    bt::TaskHandle(first).Succeed();
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(TakeCalls(), (Calls{"go?", "work", "go?", "work"}));
    // Two runs of two calls each. The tick with the false condition adds nothing, and the second
    // run begins with true again.
    EXPECT_EQ(probe_->starts, (std::vector<bool>{true, false, true, false}));

    // The map now holds the handle of the second run. Its failure becomes the result of the while,
    // although the condition still holds.
    probe_->handles["work"].Fail();
    EXPECT_EQ(tree_->Tick(), Status::Failed);
}

// "stop" is not set, so Check returns false and the not turns that into a condition that holds.
// Count(3) then needs three ticks, each with the condition asked first.
TEST_F(BehaviorTreeRun, WhileNotConditionIsEvaluatedBeforeTheBodyEveryTick) {
    Use(R"(tree("Root")
    while not Check("stop")
        Count(3)
)");
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"stop?", "Count1", "stop?", "Count2", "stop?", "Count3"}));
    probe_->flags["stop"] = true;
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_EQ(TakeCalls(), (Calls{"stop?"}));
}

// A child that succeeds ends the tick, not the repeat: with a count of 3, the first two ticks
// return Running and the third Succeeded.
TEST_F(BehaviorTreeRun, RepeatRunsItsChildOncePerTick) {
    Use(R"(tree("Root")
    repeat 3 Log("x")
)");
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"x", "x", "x"}));
    // The count starts over with the next run of the repeat.
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    // Drops the calls of the second run, so that the count of calls further down covers the next
    // tree alone.
    TakeCalls();

    // Without a number the repeat goes on while its child succeeds and fails with it. Five ticks
    // with true and one with false give the 6 calls.
    Use(R"(tree("Root")
    repeat
        Check("ok")
)");
    probe_->flags["ok"] = true;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(tree_->Tick(), Status::Running);
    probe_->flags["ok"] = false;
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_EQ(TakeCalls().size(), 6u);
}

TEST_F(BehaviorTreeRun, ParallelNeedsAllAndFailsOnTheFirstFailure) {
    Use(R"(tree("Root")
    parallel
        Run("a")
        Run("b")
)");
    EXPECT_EQ(tree_->Tick(), Status::Running);
    probe_->handles["a"].Succeed();
    EXPECT_EQ(tree_->Tick(), Status::Running);
    // "a" finished; only "b" is called again.
    EXPECT_EQ(TakeCalls(), (Calls{"a", "b", "b"}));
    probe_->handles["b"].Succeed();
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);

    EXPECT_EQ(tree_->Tick(), Status::Running);
    // Copied while "a" is running, to show that the failure of its sibling aborts it.
    const bt::TaskHandle a = probe_->handles["a"];
    probe_->handles["b"].Fail();
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_FALSE(a.isRunning());
}

TEST_F(BehaviorTreeRun, RaceEndsWithItsFirstFinisherAndAbortsTheRest) {
    Use(R"(tree("Root")
    race
        Run("a")
        Run("b")
)");
    // The second pass starts a new run, because the race of the first pass has ended. The result
    // is that of "b", success or failure, although "a" comes first and is still running.
    for (bool succeed : {true, false}) {
        EXPECT_EQ(tree_->Tick(), Status::Running);
        const bt::TaskHandle a = probe_->handles["a"];
        probe_->handles["b"].Complete(succeed);
        EXPECT_EQ(tree_->Tick(), succeed ? Status::Succeeded : Status::Failed);
        EXPECT_FALSE(a.isRunning());
    }
}

TEST_F(BehaviorTreeRun, RandomPicksEachChildAndStaysWithARunningOne) {
    // The seed is set so that the picks below do not depend on what other tests have drawn before.
    Random::InitState(7);
    Use(R"(tree("Root")
    random
        Log("a")
        Log("b")
        Log("c")
)");
    std::set<std::string> seen;
    for (int i = 0; i < 60; ++i) EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    for (const auto& c : TakeCalls()) seen.insert(c);
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));

    Use(R"(tree("Root")
    random
        Run("a")
        Run("b")
)");
    tree_->Tick();
    const std::string chosen = TakeCalls().at(0);
    // A new draw on each tick would switch between the two children sooner or later; ten calls of
    // the same one show that the choice is kept while it runs.
    for (int i = 0; i < 10; ++i) tree_->Tick();
    EXPECT_EQ(TakeCalls(), Calls(10, chosen));
}

TEST_F(BehaviorTreeRun, ItemSlotLastsAcrossTheTicksOfARun) {
    Use(R"(tree("Root")
    Count(3)
)");
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(tree_->Tick(), Status::Running);
    // The fourth tick begins a new run, where isStarting is true and the count is back at 1.
    EXPECT_EQ(TakeCalls(), (Calls{"Count1", "Count2", "Count3", "Count1"}));
}

TEST_F(BehaviorTreeRun, AVoidTaskMayCompleteItselfInItsFirstCall) {
    Use(R"(tree("Root")
    sequence
        Now(true)
        Log("next")
)");
    // "next" is called in the same tick, so a task that completes inside its first call does not
    // cost an extra tick.
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"next"}));
}

TEST_F(BehaviorTreeRun, HandlesDoNothingAfterTheirRunEnded) {
    Use(R"(tree("Root")
    sequence
        Run("a")
        Run("b")
)");
    tree_->Tick();
    bt::TaskHandle a = probe_->handles["a"];
    a.Succeed();
    tree_->Tick();
    // Completing a finished run again, or failing it late, changes nothing.
    a.Fail();
    EXPECT_EQ(TakeCalls(), (Calls{"a", "b"}));
    probe_->handles["b"].Succeed();
    // The sequence succeeds, so the late Fail on the finished "a" has not reached it.
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);

    tree_->Tick();
    // The local b holds the handle of task "a", the first one of the new run. Restart then aborts
    // that run.
    const bt::TaskHandle b = probe_->handles["a"];
    tree_->Restart();
    EXPECT_FALSE(b.isRunning());
    EXPECT_EQ(tree_->RunningPath(), "");

    bt::TaskHandle empty;
    EXPECT_FALSE(static_cast<bool>(empty));
    empty.Succeed();

    // A handle outliving its whole object is inert too.
    tree_->Tick();
    bt::TaskHandle orphan = probe_->handles["a"];
    EXPECT_TRUE(orphan.isRunning());
    // From here on object_, probe_ and tree_ point to destroyed objects, and only the handle may
    // still be used.
    engine_.DestroyImmediate(object_);
    EXPECT_FALSE(orphan.isRunning());
    orphan.Succeed();
}

TEST_F(BehaviorTreeRun, RunningPathNamesTreesNodesAndDebugTexts) {
    probe_->onRun = [] {
        if (bt::TreeViewer::IsShowing()) bt::Task::current().debugInfo = "t-0.250";
    };
    // The switch is static and not part of the fixture, so it is turned off again right after the
    // tick that needs it.
    bt::TreeViewer::SetShowing(true);
    Use(R"(tree("Root")
    fallback
        tree("Fight")
tree("Fight")
    parallel
        Run("a")
        while not Check("x")
            Run("b")
)");
    tree_->Tick();
    bt::TreeViewer::SetShowing(false);
    // One path for each running task, joined by " | ", with its debug text in brackets. A while
    // shows its condition as part of its own label.
    EXPECT_EQ(tree_->RunningPath(),
              "tree(\"Root\") > fallback > tree(\"Fight\") > parallel > Run(\"a\") [t-0.250] | "
              "tree(\"Root\") > fallback > tree(\"Fight\") > parallel > while not Check(\"x\") > Run(\"b\") [t-0.250]");
    probe_->handles["a"].Succeed();
    tree_->Tick();
    // The viewer was off during the second tick, so the hook wrote nothing. The text still shown
    // for "b" was kept from the first tick of its run.
    EXPECT_EQ(tree_->RunningPath(),
              "tree(\"Root\") > fallback > tree(\"Fight\") > parallel > while not Check(\"x\") > Run(\"b\") [t-0.250]");
    EXPECT_EQ(tree_->treePath(), "Trees/Test");
}

TEST_F(BehaviorTreeRun, RunnersOfOneAssetKeepTheirOwnState) {
    const auto asset = BehaviorTreeAsset::Parse("tree(\"Root\")\n    Count(2)\n", "Trees/Test");
    tree_->SetAsset(asset);
    GameObject* other = GameObject::Create("Other");
    auto* otherProbe = other->AddComponent<Probe>();
    auto* otherTree = other->AddComponent<BehaviorTree>();
    otherTree->SetManualTicking(true);
    otherTree->SetAsset(asset);

    // The ticks are interleaved: each tree reaches Count1 first and Count2 on its own second tick,
    // so the count is held per runner and not in the shared asset.
    tree_->Tick();
    EXPECT_EQ(otherTree->Tick(), Status::Running);
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    EXPECT_EQ(otherTree->Tick(), Status::Succeeded);
    EXPECT_EQ(TakeCalls(), (Calls{"Count1", "Count2"}));
    EXPECT_EQ(otherProbe->calls, (Calls{"Count1", "Count2"}));
}

TEST_F(BehaviorTreeRun, TicksItselfPerFrameUnlessTickedManually) {
    Use("tree(\"Root\")\n    Log(\"x\")\n");
    engine_.Frame(1.0f / 60.0f);
    EXPECT_TRUE(TakeCalls().empty());
    // From now on each Frame ticks the tree once, which gives one "x" for each of the two frames.
    tree_->SetManualTicking(false);
    engine_.Frame(1.0f / 60.0f);
    engine_.Frame(1.0f / 60.0f);
    EXPECT_EQ(TakeCalls(), (Calls{"x", "x"}));
}

TEST_F(BehaviorTreeRun, TaskOfADestroyedComponentFailsWithALogLine) {
    Use(R"(tree("Root")
    fallback
        Check("x")
        Log("fallback")
)");
    probe_->flags["x"] = true;
    EXPECT_EQ(tree_->Tick(), Status::Succeeded);
    ScopedLogCapture capture;
    // The first tick has already called both tasks. With the probe gone they fail instead of
    // throwing, and so the fallback fails too. probe_ must not be used after this.
    engine_.DestroyImmediate(probe_);
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    EXPECT_EQ(tree_->Tick(), Status::Failed);
    // Once per task, not once per tick.
    const auto errors = capture.sink().texts("error");
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "Trees/Test:3: task \"Check\" fails: the Probe that offered it was destroyed");
    EXPECT_EQ(errors[1], "Trees/Test:4: task \"Log\" fails: the Probe that offered it was destroyed");
}

TEST_F(BehaviorTreeRun, TasksMayRestartTheTreeOrDestroyTheirObject) {
    Use(R"(tree("Root")
    sequence
        Run("a")
        Log("never")
)");
    // Restart from inside a task aborts the run in progress. The tick reports Running, yet no path
    // is left, since the next run begins with the next tick.
    probe_->onRun = [this] { tree_->Restart(); };
    EXPECT_EQ(tree_->Tick(), Status::Running);
    EXPECT_FALSE(probe_->handles["a"].isRunning());
    EXPECT_EQ(tree_->RunningPath(), "");
    // The hook calls Tick while a tick is under way. That nested call throws, and the exception
    // passes through the task and the outer Tick.
    EXPECT_THROW(
        {
            probe_->onRun = [this] { tree_->Tick(); };
            tree_->Tick();
        },
        std::logic_error);

    Use(R"(tree("Root")
    parallel
        Run("a")
        Log("after")
)");
    // Destroys the ticking tree along with its object. Only the returned status may be looked at
    // afterwards.
    probe_->onRun = [this] { engine_.DestroyImmediate(object_); };
    EXPECT_EQ(tree_->Tick(), Status::Failed);
}

TEST(BehaviorTreeTask, CurrentOutsideATaskThrows) {
    EXPECT_FALSE(bt::Task::HasCurrent());
    EXPECT_THROW(bt::Task::current(), std::logic_error);
}

// Offers one-argument and two-argument waits, as the game's common tasks do.
class Waits final : public Component {
public:
    std::vector<std::string> calls;
    // The two WaitTime bindings differ in their number of arguments, which is how a call in a tree
    // finds its own. The first is void and keeps running; the second returns true and is done at
    // once.
    void RegisterTasks(TaskBinder& binder) override {
        binder.Bind("WaitTime", [this](float d) { calls.push_back("one " + std::to_string(d)); });
        binder.Bind("WaitTime", [this](float a, double b) {
            calls.push_back("two " + std::to_string(a) + " " + std::to_string(b));
            return true;
        });
        binder.Bind("Act", [] {});
    }
};

TEST(BehaviorTreeBinding, OverloadsByArgumentCountAndWholeNumbersForFloats) {
    Engine engine;
    GameObject* object = GameObject::Create("Unit");
    auto* waits = object->AddComponent<Waits>();
    auto* tree = object->AddComponent<BehaviorTree>();
    tree->SetAsset(BehaviorTreeAsset::Parse(R"(tree("Root")
    parallel
        WaitTime(0.5)
        WaitTime(1, 3.0)
)",
                                            "Trees/Waits"));
    tree->SetManualTicking(true);
    // The one-argument wait is never completed, which keeps the parallel running. The whole number
    // 1 is accepted for a float parameter and recorded as 1.000000.
    EXPECT_EQ(tree->Tick(), Status::Running);
    EXPECT_EQ(waits->calls, (std::vector<std::string>{"one 0.500000", "two 1.000000 3.000000"}));
}

struct BindErrorCase {
    const char* name;
    const char* body;
    const char* fault;
};

class BehaviorTreeBindErrors : public testing::TestWithParam<BindErrorCase> {};

TEST_P(BehaviorTreeBindErrors, NameTreeLineAndTask) {
    Engine engine;
    GameObject* object = GameObject::Create("Sword");
    object->AddComponent<Waits>();
    auto* tree = object->AddComponent<BehaviorTree>();
    tree->SetAsset(BehaviorTreeAsset::Parse(std::string("tree(\"Root\")\n    tree(\"Fight\")\ntree(\"Fight\")\n    "
                                                        "sequence\n        Act\n        ") +
                                                GetParam().body + "\n",
                                            "Trees/Soldier"));
    try {
        tree->Bind();
        FAIL() << "bound without error";
    } catch (const BehaviorTreeError& e) {
        EXPECT_EQ(e.line(), 6);
        const std::string what = e.what();
        EXPECT_EQ(what.rfind("Trees/Soldier:6: ", 0), 0u) << what;
        EXPECT_NE(what.find(GetParam().fault), std::string::npos) << what;
    }
    // A failed Bind leaves the tree unbound, not half bound.
    EXPECT_FALSE(tree->isBound());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BehaviorTreeBindErrors,
    testing::Values(
        BindErrorCase{"Unknown", "Attack", "unknown task \"Attack\" in tree \"Fight\": no component on \"Sword\" offers it"},
        BindErrorCase{"WrongArity", "WaitTime(1, 2, 3)", "task \"WaitTime\" in tree \"Fight\" takes 1 or 2 arguments, not 3"},
        BindErrorCase{"NoArguments", "Act(1)", "task \"Act\" in tree \"Fight\" takes 0 arguments, not 1"},
        BindErrorCase{"WrongType", "WaitTime(\"soon\")", "argument 1 of task \"WaitTime\" in tree \"Fight\" must be a number"},
        BindErrorCase{"VoidCondition", "while Act\n            Act", "condition \"Act\" of while in tree \"Fight\" must be a task that returns bool"}),
    [](const testing::TestParamInfo<BindErrorCase>& info) { return std::string(info.param.name); });

TEST(BehaviorTreeBinding, SameTaskFromTwoComponentsIsAnError) {
    Engine engine;
    GameObject* object = GameObject::Create("Unit");
    object->AddComponent<Waits>();
    object->AddComponent<Waits>();
    auto* tree = object->AddComponent<BehaviorTree>();
    tree->SetAsset(BehaviorTreeAsset::Parse("tree(\"Root\")\n    Act\n", "Trees/Twice"));
    // The inner handler checks the message and rethrows, so that EXPECT_THROW can check the type
    // as well.
    EXPECT_THROW(
        {
            try {
                tree->Bind();
            } catch (const BehaviorTreeError& e) {
                EXPECT_NE(std::string(e.what()).find("offered twice on \"Unit\" (by Waits and Waits)"),
                          std::string::npos)
                    << e.what();
                throw;
            }
        },
        BehaviorTreeError);
}

}  // namespace
}  // namespace platform
