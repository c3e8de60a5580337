/*
 * Steps tweens through time by hand and checks the values they write: how loops replay their
 * range, how value types, Transform shortcuts, paths and shakes interpolate, and which ease
 * applies by default. A test creates tweens through `tweens` over variables it can read, advances
 * the clock with Frames(count, seconds) or engine.Frame, and compares the result. Durations and
 * steps are picked so that the expected values can be worked out by hand.
 */
#include <vector>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

class TweenValues : public TweenFixture {
protected:
    Tween FloatTween(float end, float duration) {
        // Linear keeps the value proportional to time, so the expected numbers are plain
        // fractions: 0.25 s of a 1 s tween from 0 to 10 gives 2.5.
        return tweens.To([this] { return x; }, [this](float v) { x = v; }, end, duration).SetEase(Ease::Linear);
    }
    float x = 0.0f;
};

struct LoopCase {
    LoopType type;
    float at1_25;  // value 1.25 s in: a quarter into the second loop
    float atEnd;   // after the third and last loop
};

class TweenLoops : public TweenValues, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(TweenLoops, EachLoopTypeReplaysTheRangeItsOwnWay) {
    int steps = 0;
    int completes = 0;
    FloatTween(10.0f, 1.0f)
        .SetLoops(3, GetParam().type)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completes; });
    // At 1.25 s Restart is at 0.25 x 10 = 2.5, Yoyo is on its way back at 10 - 2.5 = 7.5, and
    // Incremental goes on from 10 to 12.5.
    Frames(5, 0.25f);
    EXPECT_FLOAT_EQ(x, GetParam().at1_25);
    EXPECT_EQ(steps, 1);
    // The clock now stands at 3.75 s, past the 3 s the loops take, so this also shows that nothing
    // moves or calls back after the end.
    Frames(10, 0.25f);
    EXPECT_FLOAT_EQ(x, GetParam().atEnd);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completes, 1);
}

INSTANTIATE_TEST_SUITE_P(Tweens, TweenLoops,
                         ::testing::Values(LoopCase{LoopType::Restart, 2.5f, 10.0f},
                                           LoopCase{LoopType::Yoyo, 7.5f, 10.0f},
                                           LoopCase{LoopType::Incremental, 12.5f, 30.0f}));

TEST_F(TweenValues, AnEndlessLoopRunsUntilKilledAndCountsEveryLoop) {
    int steps = 0;
    int completes = 0;
    Tween t = FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
    });
    Frames(4000, 0.125f);  // 500 s: long enough for the clock to fold whole loop pairs away
    EXPECT_TRUE(t.IsActive());
    // 500 s / 0.5 s is 1000 loops. The count is even, so the yoyo is at 0 and heading forward
    // again, which the next two checks rely on.
    EXPECT_EQ(steps, 1000);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    Frames(1, 0.125f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    t.Kill(true);
    EXPECT_FLOAT_EQ(x, 1.0f) << "completing an endless tween ends its current loop";
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenValues, AnEndlessLoopKeepsItsPrecisionAfterDaysOfPlay) {
    FloatTween(1.0f, 0.5f).SetLoops(-1, LoopType::Yoyo);
    // This is 2^25 loops of 0.5 s, an even number, so a forward loop starts here. The next 0.125 s
    // gives 0.25, and 0.5 s more makes 1.25 loops, a quarter of the way back from 1, which is
    // 0.75.
    engine.Frame(16777216.0f);  // 2^24 s: a float clock this large can no longer add 1/8 s
    engine.Frame(0.125f);
    EXPECT_FLOAT_EQ(x, 0.25f);
    engine.Frame(0.5f);
    EXPECT_FLOAT_EQ(x, 0.75f);
}

TEST_F(TweenValues, EveryValueTypeInterpolatesAndEndsExactlyOnItsEnd) {
    int i = 0;
    Vector2 v2{};
    Color color = Color::black();
    tweens.To([&] { return i; }, [&](int v) { i = v; }, 5, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4.0f, -2.0f}, 1.0f).SetEase(Ease::Linear);
    tweens.To([&] { return color; }, [&](Color c) { color = c; }, Color::clear(), 1.0f).SetEase(Ease::Linear);
    FloatTween(0.1f, 1.0f);
    x = 0.7f;  // 0.7 + (0.1 - 0.7) x 1 misses 0.1 in float
    Frames(1, 0.5f);
    EXPECT_EQ(i, 2) << "2.5 rounds half to even";
    EXPECT_EQ(v2, (Vector2{2.0f, -1.0f}));
    EXPECT_EQ(color, (Color{0.0f, 0.0f, 0.0f, 0.5f}));
    Frames(1, 0.5f);
    EXPECT_EQ(i, 5);
    // An exact comparison on purpose: EXPECT_FLOAT_EQ would accept the rounding error that this
    // case exists to catch.
    EXPECT_EQ(x, 0.1f);
}

TEST_F(TweenValues, TransformShortcutsMoveScaleAndTurnTheirTarget) {
    Transform& t = GameObject::Create("Panel")->transform();
    t.SetLocalPosition({5.0f, 10.0f, 3.0f});
    tweens.MoveLocal(t, {0.0f, -90.0f, 0.0f}, 0.5f).SetRelative().SetEase(Ease::InOutCubic);
    tweens.Scale(t, 1.2f, 0.2f);
    tweens.RotateLocal(t, {0.0f, 0.0f, -360.0f}, 0.5f).SetRelative().SetEase(Ease::Linear);
    // The 0.2 s scale is already over after this frame, while the turn is halfway, at -180.
    Frames(1, 0.25f);
    EXPECT_EQ(t.localScale(), (Vector3{1.2f, 1.2f, 1.2f}));
    EXPECT_FLOAT_EQ(t.localEulerAngles().z, -180.0f);
    Frames(1, 0.25f);
    // Relative ends are added to the start: 10 - 90 = -80. The angle below has to stay -360 and
    // not wrap to 0.
    EXPECT_EQ(t.localPosition(), (Vector3{5.0f, -80.0f, 3.0f}));
    EXPECT_EQ(t.localEulerAngles(), (Vector3{0.0f, 0.0f, -360.0f}));
}

TEST_F(TweenValues, APathIsWalkedAtOneSpeedOverSegmentsOfDifferentLength) {
    Transform& t = GameObject::Create("Runner")->transform();
    // The segments are 3 and 4 long, so 7 s means one unit per second. Equal time per segment
    // would put the runner at 3 / 3.5 = 0.86 after the first second.
    tweens.Path(t, {{3.0f, 0.0f, 0.0f}, {3.0f, 4.0f, 0.0f}}, 7.0f).SetEase(Ease::Linear);
    std::vector<Vector3> seen;
    for (int i = 0; i < 7; ++i) {
        engine.Frame(1.0f);
        seen.push_back(t.position());
    }
    const std::vector<Vector3> expected = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {3, 1, 0}, {3, 2, 0}, {3, 3, 0}, {3, 4, 0}};
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].x, expected[i].x, 1e-5f) << "second " << i + 1;
        EXPECT_NEAR(seen[i].y, expected[i].y, 1e-5f) << "second " << i + 1;
    }
    EXPECT_THROW(tweens.Path(t, {}, 1.0f), std::invalid_argument);
}

TEST_F(TweenValues, AShakeStaysWithinItsStrengthAndComesBackToWhereItStarted) {
    Transform& camera = GameObject::Create("Camera")->transform();
    const Vector3 home{2.0f, 1.0f, -10.0f};
    camera.SetLocalPosition(home);
    tweens.Shake(camera, 0.5f, 0.3f, 20);
    // Without this flag a shake that never moves the camera would pass the bounds below.
    bool moved = false;
    // 29 frames come to 0.483 s, just short of the 0.5 s duration; the two frames after the loop
    // carry it past the end.
    for (int i = 0; i < 29; ++i) {
        engine.Frame(1.0f / 60.0f);
        const Vector3 offset = camera.localPosition() - home;
        EXPECT_LE(offset.magnitude(), 0.3f + 1e-5f);
        EXPECT_EQ(offset.z, 0.0f);
        moved = moved || offset.magnitude() > 0.01f;
    }
    EXPECT_TRUE(moved);
    Frames(2, 1.0f / 60.0f);
    EXPECT_EQ(camera.localPosition(), home);
}

TEST_F(TweenValues, NewTweensEaseOutQuadraticallyUnlessTheDefaultIsChanged) {
    float a = 0.0f;
    float b = 0.0f;
    tweens.To([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    // The default is taken when a tween is made, so a keeps the quadratic ease-out, 1 - 0.5^2 =
    // 0.75, and b gets 0.5^2 = 0.25.
    tweens.SetDefaultEase(Ease::InQuad);
    tweens.To([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(a, 0.75f);
    EXPECT_FLOAT_EQ(b, 0.25f);
}

}  // namespace
}  // namespace platform::testing
