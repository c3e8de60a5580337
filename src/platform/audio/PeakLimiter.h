#pragma once

#include <cstddef>
#include <vector>

namespace platform {

// Keeps the final mix below a ceiling without a hard clip: each frame is delayed by a short
// look-ahead, so the gain can come down smoothly before a peak arrives and rises back slowly after
// it. Below the ceiling the samples pass unchanged. Interleaved float samples, full scale 1.0.
class PeakLimiter final {
public:
    struct Settings {
        int sampleRate = 44100;
        int channels = 2;
        // The loudest sample let through, a little under full scale.
        float ceiling = 0.89f;
        float lookAheadSeconds = 0.002f;
        float releaseSeconds = 0.15f;
    };

    explicit PeakLimiter(const Settings& settings);

    // Limits `count` interleaved samples in place (whole frames); the output is the input of
    // lookAheadSeconds before, so the first frames after construction are silence.
    void Process(float* samples, std::size_t count);

    // The gain applied to the last frame written, 1 when nothing was limited.
    float gain() const { return gain_; }

private:
    int channels_;
    float ceiling_;
    float attack_;
    float release_;
    std::size_t lookAhead_;
    // The delayed frames and the gain each one needs alone, in rings of lookAhead_ frames.
    std::vector<float> delayed_;
    std::vector<float> needed_;
    std::size_t next_ = 0;
    float gain_ = 1.0f;
};

}  // namespace platform
