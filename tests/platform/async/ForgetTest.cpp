/*
 * Checks what Forget writes to the log when a task fails, and that other endings stay silent. Each
 * test captures the log, builds a chain, forgets it and runs frames until the outcome has passed
 * through. The expected locations come from __LINE__ constants placed just before the statements
 * they describe, so the log line can be compared with the real path of the error.
 */
#include <gtest/gtest.h>

#include <string>

#include "AsyncTestSupport.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"

using namespace platform;
using asynctest::Boom;
using asynctest::Contains;
using asynctest::kFrame;

namespace {

std::string At(int line) { return "ForgetTest.cpp:" + std::to_string(line); }

}  // namespace

TEST(ForgetTest, AFailingChainWritesOneErrorLineWithMessageTypeAndLocations) {
    Engine engine;
    ScopedLogCapture capture;
    // Each line constant describes the statement directly below it. Putting anything between the
    // two, even a comment, makes the expected location wrong.
    const int sourceLine = __LINE__ + 1;
    TaskCompletionSource<int> source;
    const int thenLine = __LINE__ + 1;
    Task<int> chain = source.task().Then([](int v) { return v * 2; });
    const int forgetLine = __LINE__ + 1;
    Forget(chain);

    source.SetException(std::make_exception_ptr(Boom("mine collapsed")));
    // The error needs a frame to travel down the chain; the further frames show that it is logged
    // only once.
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);

    const auto lines = capture.sink().texts("error");
    ASSERT_EQ(lines.size(), 1u);
    const std::string& line = lines[0];
    EXPECT_TRUE(Contains(line, "mine collapsed")) << line;
    EXPECT_TRUE(Contains(line, "asynctest::Boom")) << line;
    EXPECT_TRUE(Contains(line, "Forget at " + At(forgetLine))) << line;
    EXPECT_TRUE(Contains(line, "Then at " + At(thenLine))) << line;
    EXPECT_TRUE(Contains(line, "TaskCompletionSource at " + At(sourceLine))) << line;
    // GoogleTest turns each test into a class named after suite and test, so this is the start of
    // the enclosing function's name.
    EXPECT_TRUE(Contains(line, At(forgetLine) + " in virtual void ForgetTest_AFailingChain"))
        << "names the function: " << line;
}

// The first Then throws and the second only passes the error on, so the mark belongs to the first.
// It tells a reader which of several links to look at.
TEST(ForgetTest, MarksTheLinkThatRaisedTheError) {
    Engine engine;
    ScopedLogCapture capture;
    const int throwingLine = __LINE__ + 1;
    Task<int> chain = Task<int>::FromResult(1).Then([](int) -> int { throw Boom("bad template"); });
    Forget(chain.Then([](int v) { return v; }));
    engine.Frame(kFrame);

    const auto lines = capture.sink().texts("error");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Contains(lines[0], "Then at " + At(throwingLine) + " (raised here)")) << lines[0];
}

TEST(ForgetTest, AnErrorThroughWhenAllShowsThePathOfTheFailedTask) {
    Engine engine;
    ScopedLogCapture capture;
    TaskCompletionSource<void> fine;
    const int failingLine = __LINE__ + 1;
    // The 10 ms delay ends within the first frame of about 16.7 ms, so this task has failed while
    // the other is still open.
    Task<void> failing = Delay(10).Then([] { throw Boom("audio table missing"); });
    const int whenAllLine = __LINE__ + 1;
    Forget(WhenAll({fine.task(), failing}));
    engine.Frame(kFrame);
    EXPECT_TRUE(capture.sink().texts("error").empty()) << "waits for every task";
    // Only now are both tasks finished, so WhenAll can fail and the error can reach the log on the
    // next frame.
    fine.SetResult();
    engine.Frame(kFrame);

    const auto lines = capture.sink().texts("error");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(Contains(lines[0], "WhenAll at " + At(whenAllLine))) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "Then at " + At(failingLine))) << lines[0];
    EXPECT_TRUE(Contains(lines[0], "audio table missing")) << lines[0];
}

// Cancellation counts as a normal ending, not as an error. A task made without any operation
// behind it must be accepted without an exception.
TEST(ForgetTest, SuccessCancellationAndEmptyHandlesWriteNothing) {
    Engine engine;
    ScopedLogCapture capture;
    TaskCompletionSource<int> canceled;
    Forget(Task<int>::FromResult(1).Then([](int v) { return v + 1; }));
    Forget(canceled.task());
    canceled.SetCanceled();
    EXPECT_NO_THROW(Forget(Task<int>()));
    // Several frames give a late error line the chance to appear before the log is found empty.
    for (int i = 0; i < 3; ++i) engine.Frame(kFrame);
    EXPECT_TRUE(capture.sink().texts("error").empty());
}
