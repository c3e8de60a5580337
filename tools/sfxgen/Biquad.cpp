/*
 * Turns a frequency and q into normalised coefficients for one of three filter shapes, then
 * filters one sample per call from the last two inputs and outputs.
 */
#include "Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Track.h"

namespace sfxgen {

namespace {

struct Angle {
    double cosw;
    double alpha;
};

Angle AngleOf(double hz, double q) {
    const double nyquist = 0.5 * Track::kRate;
    // The clamp keeps w strictly between 0 and pi, so alpha is positive and the a0 of 1 + alpha is
    // never zero.
    const double w = 2.0 * std::numbers::pi * std::clamp(hz, 10.0, 0.95 * nyquist) / Track::kRate;
    return {std::cos(w), std::sin(w) / (2.0 * std::max(q, 0.05))};
}

}  // namespace

void Biquad::Set(double b0, double b1, double b2, double a0, double a1, double a2) {
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

void Biquad::SetLowpass(double hz, double q) {
    const auto [c, alpha] = AngleOf(hz, q);
    // Gain is 1 at 0 Hz, as the b and a terms both sum to 2 - 2c.
    Set((1.0 - c) / 2.0, 1.0 - c, (1.0 - c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetHighpass(double hz, double q) {
    const auto [c, alpha] = AngleOf(hz, q);
    Set((1.0 + c) / 2.0, -(1.0 + c), (1.0 + c) / 2.0, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

void Biquad::SetBandpass(double hz, double q) {
    // Unit gain at the centre, whatever the width.
    const auto [c, alpha] = AngleOf(hz, q);
    Set(alpha, 0.0, -alpha, 1.0 + alpha, -2.0 * c, 1.0 - alpha);
}

float Biquad::Process(float x) {
    const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    // Shift the older sample first, or the previous input is lost.
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return static_cast<float>(y);
}

}  // namespace sfxgen
