#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

// Quadratic Bezier arithmetic for arcs (unit moves, flying coins), in single precision.
class GeneratePoints final {
public:
    struct BezierPoint {
        platform::Vector3 Position{};
        // Degrees: the negated signed angle from the curve's tangent to the direction (-1, 0).
        float Angle = 0.0f;
        // The curve runs towards +x.
        bool Flip = false;
    };

    // Point `step` of `segments` on the curve from `origin` through `control` to `destination`.
    // Throws std::invalid_argument when `segments` is below 1.
    static BezierPoint StepBezierPoint(int step, platform::Vector3 origin, platform::Vector3 control,
                                       platform::Vector3 destination, int segments);
    // segments + 1 points with z = 0, the last one exactly `destination`. Throws
    // std::invalid_argument when `segments` is below 1.
    static std::vector<platform::Vector3> GenerateBezierPoints(platform::Vector3 origin, platform::Vector3 control,
                                                               platform::Vector3 destination, int segments);
};

}  // namespace engine
