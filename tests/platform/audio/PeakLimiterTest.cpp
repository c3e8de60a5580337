#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr int kRate = 44100;
constexpr float kTau = 6.2831853f;

PeakLimiter::Settings Stereo() { return PeakLimiter::Settings{.sampleRate = kRate, .channels = 2}; }

// `seconds` of interleaved stereo: the sum of `voices` sines of `amplitude` each, a little
// detuned so that their peaks meet now and then as a crowd's do.
std::vector<float> Sines(int voices, float amplitude, float seconds) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate) * 2, 0.0f);
    for (std::size_t frame = 0; frame < samples.size() / 2; ++frame) {
        float sum = 0.0f;
        for (int v = 0; v < voices; ++v) sum += amplitude * std::sin(kTau * (220.0f + 3.0f * v) * frame / kRate);
        samples[2 * frame] = sum;
        samples[2 * frame + 1] = -sum;
    }
    return samples;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

// Processed in the mixer's own blocks of 1024 frames.
std::vector<float> Limit(PeakLimiter& limiter, std::vector<float> samples) {
    for (std::size_t at = 0; at < samples.size(); at += 2048) {
        limiter.Process(samples.data() + at, std::min<std::size_t>(2048, samples.size() - at));
    }
    return samples;
}

TEST(PeakLimiterTest, ALoudCrowdStaysUnderTheCeilingAndStaysLoud) {
    const std::vector<float> loud = Sines(8, 0.5f, 2.0f);
    ASSERT_GT(Peak(loud), 3.0f);
    PeakLimiter limiter(Stereo());
    const std::vector<float> out = Limit(limiter, loud);
    EXPECT_LE(Peak(out), Stereo().ceiling + 1e-6f);
    EXPECT_GT(Peak(out), 0.8f);
    EXPECT_LT(limiter.gain(), 1.0f);
}

TEST(PeakLimiterTest, AQuietMixPassesUnchangedAfterTheLookAhead) {
    const std::vector<float> quiet = Sines(2, 0.3f, 1.0f);
    PeakLimiter limiter(Stereo());
    const std::vector<float> out = Limit(limiter, quiet);
    const auto delay = static_cast<std::size_t>(Stereo().lookAheadSeconds * kRate) * 2;
    for (std::size_t i = 0; i < delay; ++i) ASSERT_EQ(out[i], 0.0f) << i;
    for (std::size_t i = delay; i < out.size(); ++i) ASSERT_FLOAT_EQ(out[i], quiet[i - delay]) << i;
    EXPECT_EQ(limiter.gain(), 1.0f);
}

// A lone spike is met by a gain that starts down before it and comes back after it, instead of
// one sample cut off.
TEST(PeakLimiterTest, ASpikeIsMetSmoothlyAndTheGainRecovers) {
    std::vector<float> samples(static_cast<std::size_t>(kRate) * 2, 0.25f);
    const std::size_t spike = 10000;
    samples[2 * spike] = samples[2 * spike + 1] = 3.0f;
    PeakLimiter limiter(Stereo());
    const std::vector<float> out = Limit(limiter, samples);
    const auto delay = static_cast<std::size_t>(Stereo().lookAheadSeconds * kRate);

    EXPECT_LE(Peak(out), Stereo().ceiling + 1e-6f);
    const auto at = [&](std::size_t frame) { return out[2 * (frame + delay)]; };
    // Half a look-ahead before the spike the gain is already on its way down, not yet at the bottom.
    EXPECT_LT(at(spike - delay / 2), 0.24f);
    EXPECT_GT(at(spike - delay / 2), 0.25f * Stereo().ceiling / 3.0f);
    float largestStep = 0.0f;
    for (std::size_t f = spike - delay; f < spike + delay; ++f) {
        if (f + 1 != spike && f != spike) largestStep = std::max(largestStep, std::fabs(at(f + 1) - at(f)));
    }
    EXPECT_LT(largestStep, 0.05f);
    // A second later it is back to passing the input as it is.
    EXPECT_NEAR(out.back(), 0.25f, 1e-3f);
}

}  // namespace
}  // namespace platform
