/*
 * Checks how coroutines returning Task start, wait, resume and finish. A coroutine runs at once up
 * to its first unfinished await; after that a frame of the engine has to resume it. The small
 * coroutines at the top each show one behaviour, and the tests drive them with delays or with
 * sources completed by hand, then look at the result, error, cancellation or log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

using namespace platform;
using asynctest::Boom;
using asynctest::Contains;
using asynctest::kFrame;

namespace {

// The numbers are taken by value because the coroutine needs them after the caller has moved on.
Task<int> SumAfterDelay(int a, int b) {
    co_await Delay(100);
    co_return a + b;
}

Task<int> Twice(Task<int> task) { co_return 2 * co_await task; }

// Mirrors a start-up step: log, wait for the work, log again.
Task<void> Step(std::vector<std::string>& log, std::string name, Task<void> work) {
    // This line runs before the caller gets the task back. The log is held by reference, so it
    // must outlive the coroutine.
    log.push_back("Begin " + name);
    co_await work;
    log.push_back("End " + name);
}

Task<std::string> Recover(Task<int> task) {
    try {
        co_await task;
    } catch (const Boom& e) {
        co_return std::string("caught ") + e.what();
    }
    co_return "no error";
}

// The awaiting coroutine must stay on the line directly after this one, since a test looks for
// that line number in the log.
const int kAwaitLine = __LINE__ + 1;
Task<int> PassesErrorOn(Task<int> task) { co_return co_await task; }

Task<void> AwaitsThenReturns(Task<void> task, bool& resumed) {
    co_await task;
    resumed = true;
}

}  // namespace

TEST(CoroutineTest, ResumesFromTheFrameLoopAfterARealWait) {
    Engine engine;
    Task<int> sum = SumAfterDelay(2, 3);
    EXPECT_FALSE(sum.IsCompleted());
    engine.Frame(0.05f);
    EXPECT_FALSE(sum.IsCompleted());
    // The two frames of 50 ms add up to the 100 ms delay.
    engine.Frame(0.05f);
    EXPECT_EQ(sum.Result(), 5);
}

TEST(CoroutineTest, AwaitingACompletedTaskRunsStraightThrough) {
    Engine engine;
    Task<int> doubled = Twice(Task<int>::FromResult(4));
    ASSERT_TRUE(doubled.IsCompleted()) << "no frame needed";
    EXPECT_EQ(doubled.Result(), 8);

    std::vector<std::string> log;
    Task<void> first = Step(log, "A", Task<void>::CompletedTask());
    Task<void> second = Step(log, "B", Delay(10));
    Task<void> third = Step(log, "C", Task<void>::CompletedTask());
    // B stops at its delay and gives control back, so C begins and ends before B goes on.
    EXPECT_EQ(log, (std::vector<std::string>{"Begin A", "End A", "Begin B", "Begin C", "End C"}));
    // One frame lasts about 16.7 ms, which is longer than B's 10 ms delay.
    engine.Frame(kFrame);
    EXPECT_EQ(log.back(), "End B");
}

TEST(CoroutineTest, ErrorsOfAwaitedTasksCanBeCaught) {
    Engine engine;
    TaskCompletionSource<int> source;
    // The source is still open here, so the coroutine is suspended inside its try block and the
    // error must be raised there on resuming.
    Task<std::string> recovered = Recover(source.task());
    source.SetException(std::make_exception_ptr(Boom("no save")));
    engine.Frame(kFrame);
    EXPECT_EQ(recovered.Result(), "caught no save");
}

TEST(CoroutineTest, AnUncaughtErrorFailsTheCoroutineAndKeepsItsPath) {
    Engine engine;
    ScopedLogCapture capture;
    TaskCompletionSource<int> source;
    Task<int> passed = PassesErrorOn(source.task());
    // Without Forget nobody would report the failure, and there would be no log line to examine.
    Forget(passed);
    source.SetException(std::make_exception_ptr(Boom("config broken")));
    engine.Frame(kFrame);

    ASSERT_TRUE(passed.IsFaulted());
    EXPECT_THROW(passed.Result(), Boom);
    const auto lines = capture.sink().texts("error");
    ASSERT_EQ(lines.size(), 1u);
    // The line has to show both the await that the error passed through and the source where it
    // began.
    EXPECT_TRUE(Contains(lines[0], "co_await at CoroutineTest.cpp:" + std::to_string(kAwaitLine))) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "in platform::Task<int> {anonymous}::PassesErrorOn(platform::Task<int>)"))
        << lines[0];
    EXPECT_FALSE(Contains(lines[0], ".Frame*")) << "no compiler-internal names: " << lines[0];
    EXPECT_TRUE(Contains(lines[0], "TaskCompletionSource at CoroutineTest.cpp:")) << lines[0];
}

TEST(CoroutineTest, AwaitingACancelledTaskCancelsTheCoroutine) {
    Engine engine;
    TaskCompletionSource<void> source;
    bool resumed = false;
    Task<void> waiting = AwaitsThenReturns(source.task(), resumed);
    source.SetCanceled();
    engine.Frame(kFrame);
    // Cancellation ends the coroutine at the await: the code after it does not run, and the task
    // ends as cancelled, not as failed.
    EXPECT_FALSE(resumed);
    EXPECT_TRUE(waiting.IsCanceled());
}
