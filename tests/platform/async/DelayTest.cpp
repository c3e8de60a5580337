/*
 * Checks on which frame a delay ends and in what order delays resume their followers. Each test
 * makes its own engine and moves time by hand, so a duration turns into an exact number of frames.
 * The table of cases covers frame length, rounding and time scale; the single tests cover a start
 * in mid-frame, chains, ordering and bad input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AsyncTestSupport.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

using namespace platform;
using asynctest::kFrame;
using asynctest::Probe;

namespace {

// The last number counts frames from 1: the delay must be unfinished after every earlier frame and
// finished after that one.
struct DelayCase {
    int milliseconds;
    float frameTime;
    float timeScale;
    int framesUntilDone;
};

class DelayFrames : public ::testing::TestWithParam<DelayCase> {};

}  // namespace

TEST_P(DelayFrames, CompletesOnTheFrameItsUnscaledTimeIsReached) {
    const DelayCase c = GetParam();
    Engine engine;
    Time::SetTimeScale(c.timeScale);
    bool continued = false;
    Task<void> delay = Delay(c.milliseconds);
    delay.Then([&] { continued = true; });
    // Checking every earlier frame catches a delay that ends too soon. With a count of 1 the loop
    // does not run at all.
    for (int frame = 1; frame < c.framesUntilDone; ++frame) {
        engine.Frame(c.frameTime);
        ASSERT_FALSE(delay.IsCompleted()) << "frame " << frame;
    }
    engine.Frame(c.frameTime);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());
    EXPECT_TRUE(continued) << "the continuation runs in the frame the delay ends";
}

// Six frames of 1/60 s make 100 ms, so rounding must not add a seventh. For 17 ms one frame gives
// only about 16.7 ms, so a second is needed. For 250 ms, two frames of 100 ms are too few and the
// third reaches 300 ms.
INSTANTIATE_TEST_SUITE_P(Delay, DelayFrames,
                         ::testing::Values(DelayCase{100, 0.05f, 1.0f, 2},   // lands exactly on a frame
                                           DelayCase{100, kFrame, 1.0f, 6},  // 1/60 s frames do not drift short
                                           DelayCase{17, kFrame, 1.0f, 2},   // a partial frame waits for the next one
                                           DelayCase{0, kFrame, 1.0f, 1},    // zero is the next frame
                                           DelayCase{250, 0.1f, 0.0f, 3},    // a paused game does not stop it
                                           DelayCase{100, 0.05f, 0.5f, 2}));

TEST(DelayTest, StartedDuringUpdateCountsFromThatFrameNotBefore) {
    Engine engine;
    Task<void> delay;
    double startedAt = 0;
    double endedAt = 0;
    Probe& probe = Probe::Make();
    probe.onUpdate = [&] {
        // The hook runs on every frame, so this check keeps later frames from starting another
        // delay.
        if (delay.IsValid()) return;
        startedAt = Time::unscaledTime();
        delay = Delay(100);
        delay.Then([&] { endedAt = Time::unscaledTime(); });
    };
    engine.Frame(0.05f);  // starts it
    // The delay counts from the time of the first frame, so it has 50 ms behind it after this
    // frame and 100 ms after the next.
    engine.Frame(0.05f);
    EXPECT_FALSE(delay.IsCompleted()) << "only 50 ms have passed since it started";
    engine.Frame(0.05f);
    EXPECT_TRUE(delay.IsCompleted());
    EXPECT_NEAR(endedAt - startedAt, 0.1, 1e-6);
}

TEST(DelayTest, DelaysInSequenceLoseAndGainNoTime) {
    Engine engine;
    // Each action returns a new delay, and the chain waits for that one too. Three times 100 ms is
    // 300 ms, or six frames of 50 ms; a link that began a frame late would push the end past the
    // sixth.
    Task<void> three = Delay(100).Then([] { return Delay(100); }).Then([] { return Delay(100); });
    for (int frame = 1; frame < 6; ++frame) {
        engine.Frame(0.05f);
        ASSERT_FALSE(three.IsCompleted()) << "frame " << frame;
    }
    engine.Frame(0.05f);
    EXPECT_TRUE(three.IsCompleted());
}

// All three end within the same 50 ms frame, so only their end times can put 20 first; the order
// of creation would give 40, 20, 30.
TEST(DelayTest, DelaysEndingInOneFrameResumeInOrderOfTheirEnd) {
    Engine engine;
    std::vector<int> order;
    Delay(40).Then([&] { order.push_back(40); });
    Delay(20).Then([&] { order.push_back(20); });
    Delay(30).Then([&] { order.push_back(30); });
    engine.Frame(0.05f);
    EXPECT_EQ(order, (std::vector<int>{20, 30, 40}));
}

TEST(DelayTest, NegativeDurationIsRejected) {
    Engine engine;
    // The exception is caught by hand so that its message can be checked for the rejected value.
    try {
        Delay(-5);
        FAIL() << "expected std::invalid_argument";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("-5"), std::string::npos) << e.what();
    }
}
