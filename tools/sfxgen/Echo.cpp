/*
 * Feeds the track through a circular delay line whose feedback passes a one-pole low-pass, which
 * dulls each repeat further.
 */
#include "Echo.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Track.h"

namespace sfxgen {

void Echo::Apply(Track& track, float wet) const {
    std::vector<float>& samples = track.samples();
    const auto delay = std::max<std::size_t>(1, static_cast<std::size_t>(std::llround(delaySeconds_ * Track::kRate)));
    std::vector<float> line(delay, 0.0f);
    std::size_t index = 0;
    float tone = 0.0f;
    auto step = [&](float x) {
        const float delayed = line[index];
        tone += 0.5f * (delayed - tone);
        line[index] = x + feedback_ * tone;
        index = (index + 1) % delay;
        return delayed;
    };
    // This first pass discards its output; it fills the line with the end's repeats for the start
    // to pick up.
    if (track.looped()) {
        for (float s : samples) step(s);
    }
    for (float& s : samples) s += wet * step(s);
}

}  // namespace sfxgen
