/*
 * Builds one clip in a buffer whose length is set at construction: Mix sums sounds into it, and
 * the level and fade steps rewrite the samples in place. Mix does not limit its sums, so they may
 * pass 1 until Normalize or SoftLimit brings them down. Each step acts on what the buffer holds at
 * that moment, so a sound mixed in afterwards is neither scaled, limited nor faded.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace sfxgen {

Track::Track(double seconds, bool looped) : looped_(looped) {
    if (!std::isfinite(seconds) || seconds <= 0.0) {
        throw std::invalid_argument("a track needs a positive length, not " + std::to_string(seconds) + " s");
    }
    samples_.assign(static_cast<std::size_t>(std::llround(seconds * kRate)), 0.0f);
}

void Track::Mix(std::span<const float> sound, double atSeconds, float gain) {
    const auto length = static_cast<long long>(samples_.size());
    // A length under half a sample rounds to zero frames, and the remainder below would then
    // divide by zero.
    if (length == 0) return;
    long long at = std::llround(atSeconds * kRate);
    for (std::size_t i = 0; i < sound.size(); ++i, ++at) {
        long long index = at;
        if (looped_) {
            index %= length;
            // The remainder keeps the sign of a negative index: with length 100, -5 stays -5 and
            // becomes 95 here.
            if (index < 0) index += length;
        } else if (index < 0 || index >= length) {
            continue;
        }
        samples_[static_cast<std::size_t>(index)] += sound[i] * gain;
    }
}

float Track::Peak() const {
    float peak = 0.0f;
    for (float s : samples_) peak = std::max(peak, std::abs(s));
    return peak;
}

void Track::Normalize(float peak) {
    const float current = Peak();
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& s : samples_) s *= scale;
}

void Track::SoftLimit(float threshold) {
    const float room = 1.0f - threshold;
    for (float& s : samples_) {
        const float magnitude = std::abs(s);
        if (magnitude <= threshold) continue;
        const float over = (magnitude - threshold) / room;
        // The curve leaves the threshold with slope 1, so there is no kink: at threshold 0.8, a
        // sample of 1.0 gives over = 1 and comes out near 0.952.
        s = std::copysign(threshold + room * std::tanh(over), s);
    }
}

void Track::FadeIn(double seconds) {
    if (looped_) return;
    const auto frames = std::min(samples_.size(), static_cast<std::size_t>(std::llround(seconds * kRate)));
    for (std::size_t i = 0; i < frames; ++i) samples_[i] *= static_cast<float>(i) / static_cast<float>(frames);
}

void Track::FadeOut(double seconds) {
    if (looped_) return;
    const auto frames = std::min(samples_.size(), static_cast<std::size_t>(std::llround(seconds * kRate)));
    if (frames == 0) return;
    const std::size_t start = samples_.size() - frames;
    for (std::size_t i = 0; i < frames; ++i) {
        // Counting from i + 1 makes the last factor exactly 0; four frames get 0.5625, 0.25,
        // 0.0625 and 0.
        const float x = 1.0f - static_cast<float>(i + 1) / static_cast<float>(frames);
        samples_[start + i] *= x * x;
    }
}

}  // namespace sfxgen
