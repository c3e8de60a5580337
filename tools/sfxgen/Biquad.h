#pragma once

namespace sfxgen {

// A second-order filter (the usual cookbook shapes). Changing the shape keeps the filter's
// state, so a cutoff may sweep while sound runs through it.
class Biquad final {
public:
    // Frequencies in Hz; they are kept below the Nyquist frequency of the sample rate.
    void SetLowpass(double hz, double q);
    void SetHighpass(double hz, double q);
    void SetBandpass(double hz, double q);

    float Process(float x);

private:
    void Set(double b0, double b1, double b2, double a0, double a1, double a2);

    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace sfxgen
