#pragma once

namespace sfxgen {

class Track;

// Repeats of the sound, each `feedback` as loud as the one before and a little darker.
class Echo final {
public:
    Echo(double delaySeconds, float feedback) : delaySeconds_(delaySeconds), feedback_(feedback) {}

    // Adds the repeats, `wet` loud. A looped track's repeats run on past its end into its start.
    void Apply(Track& track, float wet) const;

private:
    double delaySeconds_ = 0.25;
    float feedback_ = 0.4f;
};

}  // namespace sfxgen
