/*
 * Checks the easing curves twice: directly through Easing::Evaluate, and through a tween that
 * writes a float while the engine runs a frame. The table at the bottom pairs an Ease with the
 * matching tweeny curve and a value at a quarter of the way, and both parameterised tests run once
 * per row. The last test stands apart from the table and covers the rejected input.
 */
#include <cstdint>
#include <functional>

#include <tweeny/tweeny.h>

#include "TweenFixture.h"

namespace platform::testing {
namespace {

struct EaseCase {
    Ease ease;
    // Called as (progress, start, end), so one function serves both the 0 to 1 check and the 0 to
    // 10 tween.
    std::function<float(float, float, float)> reference;
    float atQuarter;  // worked out by hand, so a swapped curve cannot pass
};

class EasingCurves : public TweenFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasingCurves, MatchTheirCurveInsideAndHitTheEndsExactly) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.25f), c.atQuarter, 1e-6f);
    // The points lie on both sides of 0.5, where the in-out curves change formula, and on the seam
    // itself.
    for (float p : {0.1f, 0.25f, 0.5f, 0.75f, 0.9f}) {
        EXPECT_FLOAT_EQ(Easing::Evaluate(c.ease, p), c.reference(p, 0.0f, 1.0f)) << "at " << p;
    }
    // The ends are compared without tolerance, and progress outside 0 to 1 clamps: 1.5 gives 1 and
    // -0.5 gives 0.
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.0f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.0f);
    EXPECT_EQ(Easing::Evaluate(c.ease, -0.5f), 0.0f);
}

TEST_P(EasingCurves, DriveARunningTween) {
    const EaseCase& c = GetParam();
    float x = 0.0f;
    tweens.To([&] { return x; }, [&](float v) { x = v; }, 10.0f, 2.0f).SetEase(c.ease);
    // A 0.5 s frame of a 2 s tween is progress 0.25, so InQuad must write 10 * 0.0625 = 0.625.
    engine.Frame(0.5f);
    EXPECT_NEAR(x, c.reference(0.25f, 0.0f, 10.0f), 1e-5f);
}

using E = tweeny::easing;
// OutCubic at a quarter is 1 - 0.75^3 = 0.578125. InQuad and InOutCubic both give 0.0625 there
// (0.25^2 and 4 * 0.25^3), so only the comparison at other points tells those two apart.
INSTANTIATE_TEST_SUITE_P(
    Tweens, EasingCurves,
    ::testing::Values(EaseCase{Ease::Linear, [](float p, float a, float b) { return E::linear.run(p, a, b); }, 0.25f},
                      EaseCase{Ease::InQuad, [](float p, float a, float b) { return E::quadraticIn.run(p, a, b); }, 0.0625f},
                      EaseCase{Ease::OutQuad, [](float p, float a, float b) { return E::quadraticOut.run(p, a, b); }, 0.4375f},
                      EaseCase{Ease::InOutQuad, [](float p, float a, float b) { return E::quadraticInOut.run(p, a, b); }, 0.125f},
                      EaseCase{Ease::InCubic, [](float p, float a, float b) { return E::cubicIn.run(p, a, b); }, 0.015625f},
                      EaseCase{Ease::OutCubic, [](float p, float a, float b) { return E::cubicOut.run(p, a, b); }, 0.578125f},
                      EaseCase{Ease::InOutCubic, [](float p, float a, float b) { return E::cubicInOut.run(p, a, b); }, 0.0625f},
                      EaseCase{Ease::InSine, [](float p, float a, float b) { return E::sinusoidalIn.run(p, a, b); }, 0.07612047f},
                      EaseCase{Ease::OutSine, [](float p, float a, float b) { return E::sinusoidalOut.run(p, a, b); }, 0.38268343f},
                      EaseCase{Ease::InOutSine, [](float p, float a, float b) { return E::sinusoidalInOut.run(p, a, b); }, 0.14644661f}));

TEST(Easing, AnUnknownEaseIsRejected) {
    EXPECT_THROW(Easing::Evaluate(static_cast<Ease>(99), 0.5f), std::invalid_argument);
}

}  // namespace
}  // namespace platform::testing
