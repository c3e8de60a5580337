/*
 * Pins down the contract of tasks: when continuations run, what type and outcome a chain ends
 * with, and how misuse is reported. A TaskCompletionSource decides the outcome by hand, Then adds
 * links, and Engine::Frame runs the links that are ready. Most checks therefore come in pairs, one
 * before a frame and one after it. Failure and cancellation travel along the same chain as values,
 * but pass the callbacks by. Tests that attach continuations need a live Engine first, while
 * completing a source with nothing attached works without one.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "AsyncTestSupport.h"

using namespace platform;
using asynctest::Boom;
using asynctest::kFrame;
using asynctest::Probe;

TEST(TaskContinuations, RunFromTheFrameLoopNotInsideSetResult) {
    Engine engine;
    TaskCompletionSource<int> source;
    int seen = 0;
    Task<void> chained = source.task().Then([&](int v) { seen = v; });

    // Completing the source only makes the continuation ready. The code that calls SetResult can
    // finish its own work before anyone reacts to the value.
    source.SetResult(7);
    EXPECT_EQ(seen, 0);
    EXPECT_FALSE(chained.IsCompleted());

    engine.Frame(kFrame);
    EXPECT_EQ(seen, 7);
    EXPECT_TRUE(chained.IsCompletedSuccessfully());
}

TEST(TaskContinuations, ThenOnAnAlreadyCompletedTaskStillWaitsForTheFrameLoop) {
    Engine engine;
    bool ran = false;
    // Even with the value already there, the callback is not run inside Then, so callers see one
    // timing whether the task was finished or not.
    Task<void> chained = Task<int>::FromResult(1).Then([&] { ran = true; });
    EXPECT_FALSE(ran);
    engine.Frame(kFrame);
    EXPECT_TRUE(ran);
}

TEST(TaskContinuations, CompletingDuringUpdateRunsTheContinuationBeforeLateUpdate) {
    Engine engine;
    std::vector<std::string> order;
    TaskCompletionSource<void> source;
    Task<void> chained = source.task().Then([&] { order.push_back("continuation"); });
    Probe& probe = Probe::Make();
    probe.onUpdate = [&] {
        // TrySetResult is true only for the call that completes the task, so "update" is recorded
        // once however often onUpdate runs.
        if (source.TrySetResult()) order.push_back("update");
    };
    probe.onLateUpdate = [&] { order.push_back("late"); };

    engine.Frame(kFrame);
    EXPECT_EQ(order, (std::vector<std::string>{"update", "continuation", "late"}));
}

TEST(TaskContinuations, AChainOfReadyLinksFinishesInOneFrame) {
    Engine engine;
    // The value goes 1, 2, 20, 21. The middle link returns a task, which is unwrapped before the
    // last link sees a plain int, and all of this fits in a single frame.
    Task<int> chain = Task<int>::FromResult(1)
                          .Then([](int v) { return v + 1; })
                          .Then([](int v) { return Task<int>::FromResult(v * 10); })
                          .Then([](int v) { return v + 1; });
    engine.Frame(kFrame);
    ASSERT_TRUE(chain.IsCompletedSuccessfully());
    EXPECT_EQ(chain.Result(), 21);
}

TEST(TaskContinuations, RunInTheOrderTheirTasksCompleted) {
    Engine engine;
    std::vector<char> order;
    TaskCompletionSource<void> a;
    TaskCompletionSource<void> b;
    // Registration order is a, b, A, but b completes first, so its callback leads. The two
    // callbacks on the same task then keep their registration order, which gives b, a, A.
    a.task().Then([&] { order.push_back('a'); });
    b.task().Then([&] { order.push_back('b'); });
    a.task().Then([&] { order.push_back('A'); });
    b.SetResult();
    a.SetResult();
    engine.Frame(kFrame);
    EXPECT_EQ(order, (std::vector<char>{'b', 'a', 'A'}));
}

TEST(TaskThen, ValueToValueMayChangeTheType) {
    Engine engine;
    TaskCompletionSource<int> source;
    Task<std::string> text = source.task().Then([](int v) { return std::to_string(v) + " gold"; });
    source.SetResult(40);
    engine.Frame(kFrame);
    EXPECT_EQ(text.Result(), "40 gold");
}

TEST(TaskThen, ValueToTaskWaitsForTheReturnedTask) {
    Engine engine;
    TaskCompletionSource<int> outer;
    TaskCompletionSource<std::string> inner;
    int passed = 0;
    auto flattened = outer.task().Then([&](int v) {
        passed = v;
        return inner.task();
    });
    // The result is flattened to one level; without that the type would be
    // Task<Task<std::string>>.
    static_assert(std::is_same_v<decltype(flattened), Task<std::string>>);

    outer.SetResult(3);
    // The first frame runs the callback, but the flattened task now depends on inner and stays
    // pending until that is completed too.
    engine.Frame(kFrame);
    EXPECT_EQ(passed, 3);
    EXPECT_FALSE(flattened.IsCompleted());

    inner.SetResult("loaded");
    engine.Frame(kFrame);
    EXPECT_EQ(flattened.Result(), "loaded");
}

TEST(TaskThen, NoArgumentFormFollowsVoidAndValueTasks) {
    Engine engine;
    Task<int> fromVoid = Task<void>::CompletedTask().Then([] { return 5; });
    bool ran = false;
    // A callback without parameters is accepted on a Task<int>; the value 1 is simply not passed
    // on.
    Task<void> ignoringValue = Task<int>::FromResult(1).Then([&] { ran = true; });
    engine.Frame(kFrame);
    EXPECT_EQ(fromVoid.Result(), 5);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ignoringValue.IsCompletedSuccessfully());
}

TEST(TaskErrors, AFailureSkipsEveryContinuationAndReachesTheEndUnchanged) {
    Engine engine;
    TaskCompletionSource<int> source;
    int runs = 0;
    // The links cover the three kinds of callback: one returning a value, one returning nothing
    // and one returning a task. Each would raise the counter if it ran.
    Task<int> end = source.task()
                        .Then([&](int v) { return ++runs + v; })
                        .Then([&](int) { ++runs; })
                        .Then([&] {
                            ++runs;
                            return Task<int>::FromResult(1);
                        });
    auto error = std::make_exception_ptr(Boom("no gold"));
    source.SetException(error);
    engine.Frame(kFrame);
    // A second frame gives a late continuation its chance to run, so that a count of zero means
    // something.
    engine.Frame(kFrame);

    EXPECT_EQ(runs, 0);
    ASSERT_TRUE(end.IsFaulted());
    // Equal exception pointers refer to the same exception object, so the error was handed along
    // the chain and not wrapped or replaced.
    EXPECT_EQ(end.Exception(), error);
    EXPECT_THROW(end.Result(), Boom);
}

TEST(TaskErrors, AThrowingContinuationFailsItsTaskAndWhatFollows) {
    Engine engine;
    bool laterRan = false;
    // The explicit int return type is needed: the body only throws, so it would otherwise be
    // deduced as void and the link would become a Task<void>.
    Task<int> failed = Task<int>::FromResult(1).Then([](int) -> int { throw Boom("bad unit"); });
    Task<void> after = failed.Then([&](int) { laterRan = true; });
    engine.Frame(kFrame);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(after.IsFaulted());
    EXPECT_FALSE(laterRan);
    try {
        after.Result();
        FAIL() << "Result of a failed task must throw";
    } catch (const Boom& e) {
        EXPECT_STREQ(e.what(), "bad unit");
    }
}

TEST(TaskErrors, AFailedReturnedTaskFailsTheFlattenedTask) {
    Engine engine;
    TaskCompletionSource<int> inner;
    // The callback succeeds and returns a pending task, so the failure can only come from inner,
    // one frame later.
    Task<int> flattened = Task<void>::CompletedTask().Then([&] { return inner.task(); });
    engine.Frame(kFrame);
    inner.SetException(std::make_exception_ptr(Boom("scene missing")));
    engine.Frame(kFrame);
    EXPECT_TRUE(flattened.IsFaulted());
    EXPECT_THROW(flattened.Result(), Boom);
}

TEST(TaskErrors, CancellationPassesThroughWithoutRunningContinuations) {
    Engine engine;
    TaskCompletionSource<int> source;
    bool ran = false;
    Task<void> end = source.task().Then([&](int) { ran = true; }).Then([&] { ran = true; });
    source.SetCanceled();
    engine.Frame(kFrame);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(end.IsCanceled());
    // A canceled task holds no value to return, so Result throws a dedicated type that callers can
    // tell apart from a failure.
    EXPECT_THROW(end.Result(), TaskCanceledError);
}

TEST(TaskCompletionSourceTest, SetsOnceAfterwardsSetThrowsAndTryReportsFalse) {
    TaskCompletionSource<int> source;
    source.SetResult(1);
    EXPECT_THROW(source.SetResult(2), std::logic_error);
    EXPECT_THROW(source.SetCanceled(), std::logic_error);
    EXPECT_FALSE(source.TrySetResult(2));
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(Boom("late"))));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_EQ(source.task().Result(), 1);
    // A null exception is a caller's error and is reported by throwing, even though the source is
    // already completed and the other Try calls just return false.
    EXPECT_THROW(source.TrySetException(nullptr), std::invalid_argument);
}

TEST(TaskCompletionSourceTest, DroppingTheLastCopyCancelsThePendingTask) {
    Task<int> task;
    {
        TaskCompletionSource<int> source;
        task = source.task();
        { TaskCompletionSource<int> copy = source; }
        EXPECT_FALSE(task.IsCompleted()) << "a remaining copy can still finish it";
    }
    EXPECT_TRUE(task.IsCanceled());
}

TEST(TaskResult, MisuseIsReportedNotIgnored) {
    Engine engine;
    TaskCompletionSource<int> pending;
    // Result does not wait for a pending task. It throws at once.
    EXPECT_THROW(pending.task().Result(), std::logic_error);

    // A default-constructed task has no state behind it, which is why IsValid is false and both
    // Result and Then throw.
    Task<int> empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_THROW(empty.Result(), std::logic_error);
    EXPECT_THROW(empty.Then([](int) {}), std::logic_error);

    // The callback hands back an empty task from inside the frame loop. The error ends up in the
    // resulting task and does not escape from Frame.
    Task<int> returnsEmpty = Task<void>::CompletedTask().Then([] { return Task<int>(); });
    engine.Frame(kFrame);
    EXPECT_TRUE(returnsEmpty.IsFaulted());
    EXPECT_THROW(returnsEmpty.Result(), std::logic_error);
}

TEST(TaskResult, ThenNeedsARunningEngine) {
    EXPECT_THROW(Task<int>::FromResult(1).Then([](int) {}), std::logic_error);
}
