#pragma once

namespace platform {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
};

// Ease curves: how far from start to end a tween is at a fraction of its duration.
class Easing final {
public:
    // Eased fraction for `t` in [0, 1]; 0 and 1 map exactly to themselves and `t` is clamped.
    // Throws std::invalid_argument for a value outside the enumeration.
    static float Evaluate(Ease ease, float t);
};

}  // namespace platform
