#pragma once

#include "platform/math/Vector3.h"

namespace engine {

// Distances on the field: x and y only, since z is drawing depth. Squared, so that
// comparisons never take a root.
class DistanceXY final {
public:
    DistanceXY() = delete;

    static float DistancePower2(platform::Vector3 a, platform::Vector3 b) {
        const float dy = a.y - b.y;
        const float dx = a.x - b.x;
        return dy * dy + dx * dx;
    }
};

}  // namespace engine
