/*
 * Runs each sample through eight damped feedback combs side by side, then through four allpasses
 * in a row that thicken the echoes. The delay lines keep their contents between calls, so a reused
 * Reverb starts with the previous tail.
 */
#include "Reverb.h"

#include <algorithm>

#include "Track.h"

namespace sfxgen {

namespace {

// Delay lengths of a well-spread room at 44.1 kHz; mutually prime so that echoes do not pile up.
constexpr int kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr int kAllpasses[] = {556, 441, 341, 225};

// Keeps the delay times equal at other sample rates: at 22050, 1116 frames become 558.
std::size_t Scaled(int frames) { return static_cast<std::size_t>(frames) * Track::kRate / 44100; }

}  // namespace

Reverb::Reverb(float roomSize, float damping)
    : feedback_(0.7f + 0.28f * std::clamp(roomSize, 0.0f, 1.0f)), damping_(0.4f * std::clamp(damping, 0.0f, 1.0f)) {
    for (int frames : kCombs) combs_.push_back({std::vector<float>(Scaled(frames), 0.0f)});
    for (int frames : kAllpasses) allpasses_.push_back({std::vector<float>(Scaled(frames), 0.0f)});
}

float Reverb::Process(float x) {
    const float input = x * 0.015f;
    float out = 0.0f;
    for (Line& comb : combs_) {
        const float delayed = comb.buffer[comb.index];
        comb.store = delayed * (1.0f - damping_) + comb.store * damping_;
        comb.buffer[comb.index] = input + comb.store * feedback_;
        comb.index = (comb.index + 1) % comb.buffer.size();
        out += delayed;
    }
    for (Line& allpass : allpasses_) {
        const float delayed = allpass.buffer[allpass.index];
        allpass.buffer[allpass.index] = out + delayed * 0.5f;
        allpass.index = (allpass.index + 1) % allpass.buffer.size();
        out = delayed - out;
    }
    return out;
}

void Reverb::Apply(Track& track, float wet) {
    std::vector<float>& samples = track.samples();
    // The first pass only loads the lines, so the loop's start already carries the tail of its
    // end.
    if (track.looped()) {
        for (float s : samples) Process(s);
    }
    for (float& s : samples) s += wet * Process(s);
}

}  // namespace sfxgen
