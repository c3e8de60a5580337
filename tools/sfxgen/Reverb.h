#pragma once

#include <cstddef>
#include <vector>

namespace sfxgen {

class Track;

// A room: parallel damped combs into allpasses (the classic Schroeder shape, mono).
class Reverb final {
public:
    // `roomSize` 0..1 lengthens the tail; `damping` 0..1 darkens it.
    Reverb(float roomSize, float damping);

    // Adds the room's sound of the track, `wet` loud, to the track. A looped track goes round
    // twice, so the tail of its end already rings at its start.
    void Apply(Track& track, float wet);

private:
    struct Line {
        std::vector<float> buffer;
        std::size_t index = 0;
        float store = 0.0f;
    };

    float Process(float x);

    std::vector<Line> combs_;
    std::vector<Line> allpasses_;
    float feedback_ = 0.0f;
    float damping_ = 0.0f;
};

}  // namespace sfxgen
