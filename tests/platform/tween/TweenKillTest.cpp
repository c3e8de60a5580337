/*
 * Ends tweens early in different ways and checks the final value, the callbacks and their order.
 * Most tests create tweens through one helper that logs completion and kill by name, run a few
 * frames, kill from outside or from within a callback, then compare the log. Across these cases
 * completion is logged before the kill, and each is logged at most once per tween.
 */
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

class TweenKill : public TweenFixture {
protected:
    // The float is held by reference, so it must outlive the frames that step the tween. Linear
    // easing keeps values proportional to time, which lets tests name exact midpoints.
    Tween Track(float& value, float end, float duration, const std::string& name) {
        return tweens.To([&value] { return value; }, [&value](float v) { value = v; }, end, duration)
            .SetEase(Ease::Linear)
            .OnComplete([this, name] { events.push_back(name + " complete"); })
            .OnKill([this, name] { events.push_back(name + " kill"); });
    }
    std::vector<std::string> events;
};

struct KillCase {
    bool complete;
    float valueAfter;
    std::vector<std::string> events;
};

class TweenKillModes : public TweenKill, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillModes, KillStopsTheTweenAndCompletingJumpsToTheEnd) {
    float x = 0.0f;
    Tween t = Track(x, 10.0f, 1.0f, "t");
    Frames(1, 0.25f);
    t.Kill(GetParam().complete);
    // Eight more frames would carry a living tween well past its end, so an unchanged value proves
    // that it stopped.
    Frames(8, 0.25f);
    EXPECT_FLOAT_EQ(x, GetParam().valueAfter);
    EXPECT_EQ(events, GetParam().events);
    EXPECT_FALSE(t.IsActive());
    t.Kill(true);  // a dead handle does nothing
    EXPECT_EQ(events, GetParam().events);
}

// Killed after 0.25 s of 1 s, x stays at 2.5; with completion it jumps to 10 and logs the
// completion first.
INSTANTIATE_TEST_SUITE_P(Tweens, TweenKillModes,
                         ::testing::Values(KillCase{false, 2.5f, {"t kill"}},
                                           KillCase{true, 10.0f, {"t complete", "t kill"}}));

TEST_F(TweenKill, CompletingATweenStillInItsDelayStartsItAndJumpsToItsEnd) {
    float x = 1.0f;
    // The end is relative to the start of 1, so completing gives 1 + 3 = 4, although only 0.5 s of
    // the 5 s delay has passed.
    Tween t = Track(x, 3.0f, 1.0f, "t").SetDelay(5.0f).SetRelative();
    Frames(1, 0.5f);
    t.Kill(true);
    EXPECT_FLOAT_EQ(x, 4.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"t complete", "t kill"}));
}

TEST_F(TweenKill, ATweenCanKillItselfFromItsOwnUpdate) {
    float x = 0.0f;
    int updates = 0;
    Tween t = Track(x, 10.0f, 1.0f, "t");
    t.OnUpdate([&] {
        // The second update comes at 0.5 s, after x was set to 5. The kill must hold from inside
        // the callback, with no third update and no completion.
        if (++updates == 2) t.Kill();
    });
    Frames(10, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_FLOAT_EQ(x, 5.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"t kill"}));
}

TEST_F(TweenKill, CompletingFromInsideOnCompleteRunsItOnce) {
    float x = 0.0f;
    Tween t = Track(x, 1.0f, 0.5f, "t");
    // This replaces the handler set by the helper, so the single logged completion comes from
    // here. The nested kill must find the tween already completing, or the handler would run
    // again.
    t.OnComplete([&] {
        events.push_back("t complete");
        t.Kill(true);
    });
    Frames(4, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"t complete", "t kill"}));
}

TEST_F(TweenKill, ACallbackMayKillOthersAndStartNewTweensThatStepFromTheNextUpdate) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    // Declared before the callback that captures it by reference, and assigned after first so that
    // a steps ahead of b.
    Tween later;
    Tween first = Track(a, 1.0f, 0.5f, "a");
    later = Track(b, 1.0f, 1.0f, "b");
    first.OnComplete([&] {
        events.push_back("a complete");
        later.Kill();
        // Created during the second frame, c stays at 0 until the third, when 0.25 s of 0.5 s
        // brings it to 0.5.
        Track(c, 1.0f, 0.5f, "c");
    });
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(b, 0.25f) << "b was killed before its second step";
    EXPECT_FLOAT_EQ(c, 0.0f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(c, 0.5f);
    Frames(1, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "b kill", "a kill", "c complete", "c kill"}));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenKill, KillAllEndsEveryTweenOnce) {
    float a = 0.0f;
    float b = 0.0f;
    Track(a, 1.0f, 1.0f, "a");
    // An endless tween never completes by itself; KillAll with completion still puts it at its end
    // value and logs both events.
    Track(b, 1.0f, 1.0f, "b").SetLoops(-1);
    Frames(1, 0.25f);
    tweens.KillAll(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"a complete", "a kill", "b complete", "b kill"}));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenKill, UpdatingFromInsideACallbackIsRefused) {
    bool threw = false;
    tweens.DelayedCall(0.0f, [&] {
        // Caught inside the callback, so the exception does not travel out through the running
        // frame.
        try {
            tweens.Update(0.1f, 0.1f);
        } catch (const std::logic_error&) {
            threw = true;
        }
    }, nullptr);
    Frames(1, 0.1f);
    EXPECT_TRUE(threw);
}

}  // namespace
}  // namespace platform::testing
