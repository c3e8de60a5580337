#include "platform/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace platform {

PeakLimiter::PeakLimiter(const Settings& settings)
    : channels_(std::max(1, settings.channels)),
      ceiling_(settings.ceiling),
      lookAhead_(std::max<std::size_t>(1, static_cast<std::size_t>(settings.lookAheadSeconds * settings.sampleRate))),
      delayed_(lookAhead_ * static_cast<std::size_t>(channels_), 0.0f),
      needed_(lookAhead_, 1.0f) {
    // The attack comes most of the way down within the look-ahead; what is left of a peak is
    // caught by the frame's own gain below.
    attack_ = 1.0f - std::exp(-3.0f / static_cast<float>(lookAhead_));
    release_ = 1.0f - std::exp(-1.0f / std::max(1.0f, settings.releaseSeconds * static_cast<float>(settings.sampleRate)));
}

void PeakLimiter::Process(float* samples, std::size_t count) {
    const auto channels = static_cast<std::size_t>(channels_);
    for (std::size_t frame = 0; frame + channels <= count; frame += channels) {
        float* in = samples + frame;
        float peak = 0.0f;
        for (std::size_t c = 0; c < channels; ++c) peak = std::max(peak, std::fabs(in[c]));
        const float needed = peak > ceiling_ ? ceiling_ / peak : 1.0f;

        // The oldest frame leaves the ring and the new one takes its place.
        float* slot = delayed_.data() + next_ * channels;
        const float slotNeeded = needed_[next_];
        for (std::size_t c = 0; c < channels; ++c) std::swap(slot[c], in[c]);
        needed_[next_] = needed;
        next_ = (next_ + 1) % lookAhead_;

        // The lowest gain any frame still in the ring needs, the leaving one included.
        const float target = std::min(slotNeeded, *std::min_element(needed_.begin(), needed_.end()));
        gain_ += (target - gain_) * (target < gain_ ? attack_ : release_);
        const float applied = std::min(gain_, slotNeeded);
        for (std::size_t c = 0; c < channels; ++c) in[c] *= applied;
    }
}

}  // namespace platform
