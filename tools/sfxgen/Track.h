#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace sfxgen {

// Mono samples in [-1, 1] at kRate: one clip being made. A looped track is a piece of music or
// a loop sound that plays again from its start: whatever is mixed past its end goes on from the
// start, so the join is as smooth as any other point.
class Track final {
public:
    static constexpr int kRate = 22050;

    // Throws std::invalid_argument unless `seconds` is positive and finite.
    Track(double seconds, bool looped);

    bool looped() const { return looped_; }
    std::size_t size() const { return samples_.size(); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }
    std::vector<float>& samples() { return samples_; }
    const std::vector<float>& samples() const { return samples_; }

    // Adds `sound` × `gain` from `atSeconds` on (negative times start before the track and,
    // on a looped track, come in from its end).
    void Mix(std::span<const float> sound, double atSeconds, float gain = 1.0f);
    float Peak() const;
    // Scales so that the loudest sample is `peak`; a silent track stays silent.
    void Normalize(float peak);
    // Squeezes peaks above `threshold` smoothly towards 1 so that no sample clips.
    void SoftLimit(float threshold);
    // Brings the first `seconds` of a plain track up from silence, so it never starts in a click.
    void FadeIn(double seconds);
    // Brings the last `seconds` of a plain track down to silence, so it never ends in a click.
    void FadeOut(double seconds);

private:
    std::vector<float> samples_;
    bool looped_ = false;
};

}  // namespace sfxgen
