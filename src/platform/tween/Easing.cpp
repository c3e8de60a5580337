/*
 * Turns a fraction of elapsed time into a fraction of progress by running the matching tweeny
 * curve from 0 to 1. The ends are settled before the curve is chosen, so rounding inside a curve
 * cannot shift them.
 */
#include "platform/tween/Easing.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <tweeny/tweeny.h>

namespace platform {

float Easing::Evaluate(Ease ease, float t) {
    // Written as a negation so that NaN, which fails every comparison, also gives 0.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    using tweeny::easing;
    switch (ease) {
        case Ease::Linear: return easing::linear.run(t, 0.0f, 1.0f);
        // For example, t = 0.5 gives 0.25 here and 0.75 with OutQuad.
        case Ease::InQuad: return easing::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return easing::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return easing::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return easing::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return easing::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return easing::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine: return easing::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return easing::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return easing::sinusoidalInOut.run(t, 0.0f, 1.0f);
    }
    throw std::invalid_argument("Easing::Evaluate: unknown ease " + std::to_string(static_cast<int>(ease)));
}

}  // namespace platform
