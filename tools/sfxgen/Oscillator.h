#pragma once

namespace sfxgen {

// One running waveform. Each call advances the phase by one sample at the frequency given, so
// a frequency may glide from call to call without a jump in the wave.
class Oscillator final {
public:
    Oscillator() = default;
    // Starts at `phase` cycles (0..1), for voices that should not all start in step.
    explicit Oscillator(double phase) : phase_(phase) {}

    float Sine(double hz);
    // Band-limited, so that high notes do not fold back as whistles.
    float Saw(double hz);
    float Square(double hz, double pulseWidth = 0.5);
    float Triangle(double hz);

private:
    // Advances the phase and returns the one the sample is taken at.
    double Step(double hz, double& increment);

    double phase_ = 0.0;
};

}  // namespace sfxgen
