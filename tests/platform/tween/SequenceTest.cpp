/*
 * Builds sequences out of tweens, intervals, callbacks and other sequences, steps them with fixed
 * frames and checks what ran, when and in which order. Several tests share a log: the callbacks of
 * each step append a time-stamped line, and the test compares the whole list, so a missing, extra
 * or reordered event fails. The others count calls or sample the animated value, mainly to pin
 * down loops. The last one covers the calls that a timeline refuses, before and after it has
 * started.
 */
#include <deque>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

class SequenceOrder : public TweenFixture {
protected:
    // A tween of its own value that logs when it starts and completes, with the frame time.
    Tween Step(const std::string& name, float duration) {
        // The tween keeps this pointer while later steps add more values. Growing a deque at its
        // end leaves its elements in place; a vector could move them and leave the pointer
        // dangling.
        float* v = &values.emplace_back(0.0f);
        return tweens.To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f, duration)
            .OnStart([this, name] { Log(name + " start"); })
            .OnComplete([this, name] { Log(name + " complete"); });
    }
    // The time is read when the callback runs, so the stamp shows the frame of the event and not
    // of its setup.
    void Log(const std::string& what) { events.push_back(fmt::format("{:.3f} {}", Time::time(), what)); }

    std::deque<float> values;
    std::vector<std::string> events;
};

TEST_F(SequenceOrder, AppendJoinIntervalAndCallbackRunInTimelineOrder) {
    Sequence s = tweens.CreateSequence();
    // On the timeline a takes 0 to 0.5 and b joins it at 0. The interval runs to 1.0, where the
    // callback fires and c begins, ending at 1.25. Insert uses an absolute position, so d takes
    // 0.25 to 0.375 without moving the rest.
    s.Append(Step("a", 0.5f))
        .Join(Step("b", 0.25f))
        .AppendInterval(0.5f)
        .AppendCallback([this] { Log("callback"); })
        .Append(Step("c", 0.25f))
        .Insert(0.25f, Step("d", 0.125f));
    s.OnComplete([this] { Log("sequence complete"); });
    // 0.125 is exact in binary, so the summed time lands exactly on the timeline positions. At
    // 0.250 and 1.000 two events share a frame, and their order is part of the check.
    Frames(20, 0.125f);
    EXPECT_EQ(events, (std::vector<std::string>{
                          "0.125 a start", "0.125 b start", "0.250 b complete", "0.250 d start",
                          "0.375 d complete", "0.500 a complete", "1.000 callback", "1.000 c start",
                          "1.250 c complete", "1.250 sequence complete"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceOrder, ATweenQueuedOnTheSameValueStartsFromWhereTheFirstEndedInEveryLoop) {
    Transform& text = GameObject::Create("Coins")->transform();
    Sequence s = tweens.CreateSequence();
    // Both tweens are made while the scale is 1. The second must read its start when its turn
    // comes, at 1.2; read at creation, it would run from 1 to 1 and never shrink.
    s.AppendInterval(0.1f)
        .Append(tweens.Scale(text, 1.2f, 0.2f).SetEase(Ease::Linear))
        .Append(tweens.Scale(text, 1.0f, 0.2f).SetEase(Ease::Linear))
        .SetLoops(2);
    // Wait 0.1 s at 1, up to 1.2 by 0.3 s, back to 1 by 0.5 s; the second loop starts at 1 again.
    auto expected = [](float t) {
        // One loop lasts 0.5 s, so t = 0.7 maps to 0.2 and gives 1.1. At the seam both branches
        // give 1, so rounding of t near 0.5 does no harm.
        const float local = t < 0.5f ? t : t - 0.5f;
        if (local <= 0.1f) return 1.0f;
        if (local <= 0.3f) return 1.0f + (local - 0.1f);
        return 1.2f - (local - 0.3f);
    };
    float t = 0.0f;
    for (int i = 0; i < 20; ++i) {
        engine.Frame(0.05f);
        t += 0.05f;
        if (t < 0.1f) continue;  // the interval comes before the first tween reads its start
        EXPECT_NEAR(text.localScale().x, expected(t), 1e-4f) << "at " << t << " s";
    }
}

TEST_F(SequenceOrder, EveryLoopRunsTheCallbacksAgain) {
    int calls = 0;
    Sequence s = tweens.CreateSequence();
    // The callback sits at position 0, so it fires in the first frame of a loop and not at the end
    // of its interval.
    s.AppendCallback([&] { ++calls; }).AppendInterval(0.5f).SetLoops(3);
    Frames(1, 0.25f);
    EXPECT_EQ(calls, 1);
    // Six frames make 1.5 s, exactly three loops; reaching the end must not fire a fourth call.
    Frames(5, 0.25f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceOrder, AYoyoLoopPlaysBackwardsWithoutCallbacks) {
    float x = 0.0f;
    int calls = 0;
    int childUpdates = 0;
    int childCompletes = 0;
    Sequence s = tweens.CreateSequence();
    // Three passes of 1 s each: forward to 1, back to 0, forward to 1 again. The callback sits at
    // the far end, where the first pass ends and the backward pass begins.
    s.Append(tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f)
                 .SetEase(Ease::Linear)
                 .OnUpdate([&] { ++childUpdates; })
                 .OnComplete([&] { ++childCompletes; }))
        .AppendCallback([&] { ++calls; })
        .SetLoops(3, LoopType::Yoyo);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(calls, 1);
    const int forwardUpdates = childUpdates;
    // Three quarters of the way back, x is 1 - 0.75 = 0.25.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.0f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(childCompletes, 1);
    EXPECT_LE(childUpdates, forwardUpdates + 1) << "only the turn back to forward may update";
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(childCompletes, 2);
}

TEST_F(SequenceOrder, KillingASequenceKillsItsChildrenAndCompletingRunsWhatIsLeft) {
    Sequence s = tweens.CreateSequence();
    s.Append(Step("a", 0.5f).OnKill([this] { Log("a kill"); }))
        .AppendCallback([this] { Log("callback"); })
        .Append(Step("b", 0.5f).OnKill([this] { Log("b kill"); }));
    Sequence t = tweens.CreateSequence();
    t.Append(Step("c", 0.5f).OnKill([this] { Log("c kill"); })).AppendCallback([this] { Log("never"); });
    Frames(1, 0.25f);
    // Completing plays the rest at once: a ends, the callback runs, b starts and ends, and then
    // both children report their kill. The stamps stay at 0.250 because no frame passes meanwhile.
    s.Kill(true);
    // A plain kill skips the callback still ahead and leaves c where it was, short of its end.
    t.Kill();
    Frames(4, 0.25f);
    EXPECT_EQ(events, (std::vector<std::string>{"0.250 a start", "0.250 c start", "0.250 a complete",
                                                "0.250 callback", "0.250 b start", "0.250 b complete",
                                                "0.250 a kill", "0.250 b kill", "0.250 c kill"}));
    EXPECT_FLOAT_EQ(values[0], 1.0f);
    EXPECT_FLOAT_EQ(values[1], 1.0f);
    EXPECT_LT(values[2], 1.0f);
}

TEST_F(SequenceOrder, ASequenceInsideASequenceKeepsItsOwnLoops) {
    int inner = 0;
    int outer = 0;
    Sequence child = tweens.CreateSequence();
    // Two loops of 0.25 s make the child 0.5 s long, which is also one loop of the parent. Each
    // parent loop must replay both child loops, giving 2 inner calls per outer one.
    child.AppendInterval(0.25f).AppendCallback([&] { ++inner; }).SetLoops(2);
    Sequence parent = tweens.CreateSequence();
    parent.Append(child).AppendCallback([&] { ++outer; }).SetLoops(2);
    Frames(2, 0.25f);
    EXPECT_EQ(inner, 2);
    EXPECT_EQ(outer, 1);
    Frames(2, 0.25f);
    EXPECT_EQ(inner, 4);
    EXPECT_EQ(outer, 2);
}

TEST_F(SequenceOrder, TimelinesRefuseWhatWouldBreakThem) {
    float x = 0.0f;
    auto value = [&] { return tweens.To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f); };
    Sequence s = tweens.CreateSequence();
    // An endless tween has no end, so nothing could be placed after it.
    Tween endless = value().SetLoops(-1);
    EXPECT_THROW(s.Append(endless), std::logic_error);
    Tween child = value();
    s.Append(child);
    EXPECT_THROW(s.Append(child), std::logic_error) << "already in a sequence";
    EXPECT_THROW(child.SetDelay(1.0f), std::logic_error);
    EXPECT_THROW(s.Append(s), std::logic_error);
    EXPECT_THROW(s.AppendInterval(-1.0f), std::invalid_argument);
    Tween started = value();
    // This frame starts both the free tween and s, which sets up the last two refusals.
    Frames(1, 0.1f);
    Sequence late = tweens.CreateSequence();
    EXPECT_THROW(late.Append(started), std::logic_error);
    EXPECT_THROW(s.AppendCallback([] {}), std::logic_error) << "the sequence has started";
}

}  // namespace
}  // namespace platform::testing
