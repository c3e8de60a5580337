/*
 * Pins down when timers and tweens fire, and on which clock. The first half runs three kinds of
 * timer through a table of durations and frame lengths, and compares the firing frame with a plain
 * float sum of the deltas. The second half uses scaled and unscaled time, delays and pauses,
 * mostly checking how far a value or counter has got after a known number of frames. A final test
 * covers rejected durations and callbacks.
 */
#include <functional>
#include <string>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

// The three ways the game waits: a one-shot timer, a sequence of an interval and a
// callback, and a value tween's completion.
enum class TimerKind { DelayedCall, IntervalSequence, TweenComplete };

struct TimerCase {
    TimerKind kind;
    float seconds;
    float dt;
};

std::string Name(const ::testing::TestParamInfo<TimerCase>& info) {
    // Indexed by the enum value, so the strings must keep the order of TimerKind.
    static const char* kinds[] = {"DelayedCall", "IntervalSequence", "TweenComplete"};
    // Kinds repeat in the table; the index keeps the test names unique, as GoogleTest requires.
    return std::string(kinds[static_cast<int>(info.param.kind)]) + "_" + std::to_string(info.index);
}

class TimerTiming : public TweenFixture, public ::testing::WithParamInterface<TimerCase> {
protected:
    Tween Start(const std::function<void()>& fire) {
        const TimerCase& c = GetParam();
        switch (c.kind) {
            case TimerKind::DelayedCall:
                return tweens.DelayedCall(c.seconds, fire, nullptr);
            case TimerKind::IntervalSequence: {
                Sequence s = tweens.CreateSequence();
                s.AppendInterval(c.seconds).AppendCallback(fire);
                return s;
            }
            case TimerKind::TweenComplete:
                // The animated float is a member because the tween runs on after this function
                // returns; a local would dangle.
                return tweens.To([this] { return value; }, [this](float v) { value = v; }, 1.0f, c.seconds)
                    .OnComplete(fire);
        }
        // Reached only for a kind outside the enum; an empty handle is returned.
        return {};
    }

    float value = 0.0f;
};

TEST_P(TimerTiming, FiresInTheFirstFrameWhoseSummedDeltasReachTheDuration) {
    const TimerCase& c = GetParam();
    int fired = 0;
    int firedAt = -1;
    Tween timer = Start([&] {
        ++fired;
        // Each test has its own engine, and this count is compared with a 1-based frame number, so
        // no frame may run before the timer is made.
        firedAt = static_cast<int>(Time::frameCount());
    });
    // For 0.5 s in 0.1 s frames this is 5. For 0 s it is 1, since the sum is tested only after a
    // first delta: even an instant timer waits for the next frame.
    const int expected = FrameReaching(c.seconds, c.dt);
    // The five extra frames would expose a timer that fires late or twice.
    Frames(expected + 5, c.dt);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAt, expected);
    EXPECT_FALSE(timer.IsActive());
    EXPECT_EQ(tweens.activeCount(), 0);
}

// 0.7 / 0.2 / 2.0 s are the battle's strike, explosion and arrow delays; 1/60 s frames sum
// to just below or above these, which is what the float clock must get right.
INSTANTIATE_TEST_SUITE_P(Tweens, TimerTiming,
                         ::testing::Values(TimerCase{TimerKind::DelayedCall, 0.7f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::DelayedCall, 0.2f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::DelayedCall, 2.0f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::DelayedCall, 0.5f, 0.1f},
                                           TimerCase{TimerKind::DelayedCall, 0.0f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::IntervalSequence, 0.7f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::IntervalSequence, 0.3f, 0.1f},
                                           TimerCase{TimerKind::TweenComplete, 0.7f, 1.0f / 60.0f},
                                           TimerCase{TimerKind::TweenComplete, 0.3f, 0.1f}),
                         Name);

class TweenClocks : public TweenFixture {};

TEST_F(TweenClocks, TimeScaleZeroHoldsScaledTimersButNotUnscaledOnes) {
    int scaled = 0;
    int unscaled = 0;
    tweens.DelayedCall(0.5f, [&] { ++scaled; }, nullptr);
    tweens.DelayedCall(0.5f, [&] { ++unscaled; }, nullptr).SetUpdate(true);
    Frames(10, 0.025f);  // 0.25 s on both clocks
    Time::SetTimeScale(0.0f);
    // Six real seconds pass with scaled time frozen. The unscaled timer needs only 0.25 s more,
    // and must fire once, not repeatedly.
    Frames(60, 0.1f);
    EXPECT_EQ(scaled, 0);
    EXPECT_EQ(unscaled, 1);
    Time::SetTimeScale(1.0f);
    // Scaled time is now 0.25 + 0.225 = 0.475 s, just short of the 0.5 s delay.
    Frames(9, 0.025f);
    EXPECT_EQ(scaled, 0) << "the paused time must not count";
    // Two frames bring it to 0.525 s; one would land on 0.5, where rounding could decide the
    // result.
    Frames(2, 0.025f);
    EXPECT_EQ(scaled, 1);
}

TEST_F(TweenClocks, ScaledTweensFollowTheTimeScale) {
    float x = 0.0f;
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f).SetEase(Ease::Linear);
    Time::SetTimeScale(0.5f);
    // One real second at half speed is 0.5 s of tween time, so x is halfway to 10.
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 5.0f);
}

TEST_F(TweenClocks, TheDefaultClockAppliesOnlyToTweensMadeAfterIt) {
    int before = 0;
    int during = 0;
    int after = 0;
    tweens.DelayedCall(0.2f, [&] { ++before; }, nullptr);
    // The default counts at creation: the timer made before this call stays scaled, and the one
    // made after the reset is scaled again.
    tweens.SetDefaultUnscaled(true);
    tweens.DelayedCall(0.2f, [&] { ++during; }, nullptr);
    Sequence pausedSequence = tweens.CreateSequence();
    int sequenceCalls = 0;
    pausedSequence.AppendInterval(0.2f).AppendCallback([&] { ++sequenceCalls; });
    tweens.SetDefaultUnscaled(false);
    tweens.DelayedCall(0.2f, [&] { ++after; }, nullptr);

    Time::SetTimeScale(0.0f);
    // Only the unscaled clock advances, by 0.5 s, so just the timer and the sequence made under
    // the unscaled default can reach 0.2 s.
    Frames(10, 0.05f);
    EXPECT_EQ(before, 0);
    EXPECT_EQ(during, 1);
    EXPECT_EQ(sequenceCalls, 1);
    EXPECT_EQ(after, 0);
}

TEST_F(TweenClocks, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    float x = 0.0f;
    int starts = 0;
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .OnStart([&] { ++starts; });
    Frames(1, 0.25f);
    x = 4.0f;  // someone else moves the value while the tween waits
    // The delay ends exactly here with no time left over, so the tween starts from 4 and has not
    // moved yet.
    Frames(1, 0.25f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(x, 4.0f);
    // Half of the 1 s duration has passed: 4 + (10 - 4) * 0.5 = 7. A start read at creation would
    // give 5.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 7.0f);
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 10.0f);
}

TEST_F(TweenClocks, PauseHoldsATweenUntilPlay) {
    float x = 0.0f;
    Tween t = tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    t.Pause();
    // A paused tween is still active; only IsPlaying tells the two states apart.
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    // 2.5 s pass, enough to finish the tween if the pause did not hold.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    t.Play();
    EXPECT_TRUE(t.IsPlaying());
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
}

TEST_F(TweenClocks, BadDurationsAreRejectedWithTheCallNamed) {
    float x = 0.0f;
    auto get = [&] { return x; };
    auto set = [&](float v) { x = v; };
    EXPECT_THROW(tweens.To(get, set, 1.0f, -1.0f), std::invalid_argument);
    // NaN compares false with everything, so a bare check for a negative value would let it
    // through.
    EXPECT_THROW(tweens.DelayedCall(std::nanf(""), [] {}, nullptr), std::invalid_argument);
    EXPECT_THROW(tweens.DelayedCall(1.0f, nullptr, nullptr), std::invalid_argument);
    try {
        tweens.DelayedCall(-0.5f, [] {}, nullptr);
        FAIL() << "a negative delay was accepted";
    } catch (const std::invalid_argument& e) {
        // The message must name the call and the bad value, so the caller can find the mistake
        // from the text alone.
        EXPECT_NE(std::string(e.what()).find("TweenManager::DelayedCall"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("-0.5"), std::string::npos) << e.what();
    }
    // The refused calls must leave nothing behind in the manager.
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace platform::testing
