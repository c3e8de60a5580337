#include "Oscillator.h"

#include <cmath>
#include <numbers>

#include "Track.h"

namespace sfxgen {

namespace {

// The correction that rounds off a step in the wave at phase 0 (polyBLEP).
double Blep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::Step(double hz, double& increment) {
    increment = std::abs(hz) / Track::kRate;
    if (increment > 0.5) increment = 0.5;
    const double phase = phase_;
    phase_ += increment;
    phase_ -= std::floor(phase_);
    return phase;
}

float Oscillator::Sine(double hz) {
    double dt = 0.0;
    return static_cast<float>(std::sin(2.0 * std::numbers::pi * Step(hz, dt)));
}

float Oscillator::Saw(double hz) {
    double dt = 0.0;
    const double t = Step(hz, dt);
    return static_cast<float>(2.0 * t - 1.0 - Blep(t, dt));
}

float Oscillator::Square(double hz, double pulseWidth) {
    double dt = 0.0;
    const double t = Step(hz, dt);
    double value = t < pulseWidth ? 1.0 : -1.0;
    value += Blep(t, dt);
    double fall = t - pulseWidth;
    fall -= std::floor(fall);
    value -= Blep(fall, dt);
    return static_cast<float>(value);
}

float Oscillator::Triangle(double hz) {
    // Its corners fold back far less than a saw's steps, so it needs no correction.
    double dt = 0.0;
    const double t = Step(hz, dt);
    return static_cast<float>(1.0 - 4.0 * std::abs(t - 0.5));
}

}  // namespace sfxgen
