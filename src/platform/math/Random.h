#pragma once

#include <cstdint>
#include <random>

#include "platform/math/Vector3.h"

namespace platform {

// The one global generator of the game; the same seed gives the same battle.
class Random {
public:
    static void InitState(std::uint32_t seed);
    // Integer in [min, maxExclusive); returns min when the range is empty.
    static int Range(int min, int maxExclusive);
    // Float in [min, max], both ends possible.
    static float Range(float min, float max);
    // Float in [0, 1], both ends possible.
    static float value();
    static Vector3 insideUnitSphere();

private:
    static std::mt19937& generator();
};

}  // namespace platform
