/*
 * Computes points on a quadratic Bezier curve, which starts at the origin, ends at the destination
 * and is pulled towards the control point. One method gives a single step with its heading and
 * flip, the other the whole path as a list. Both share the same point formula and reject a segment
 * count below 1, which they would otherwise divide by.
 */
#include "engine/combat/GeneratePoints.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/math/Mathf.h"
#include "platform/math/Vector2.h"

namespace engine {

namespace {

void RequireSegments(const char* operation, int segments) {
    if (segments < 1) {
        throw std::invalid_argument(fmt::format("GeneratePoints::{}: {} segments; at least 1 is needed", operation, segments));
    }
}

// The weights add up to 1. Halfway, at u = 0.5, they are 0.25 for the origin, 0.5 for the control
// point and 0.25 for the destination.
platform::Vector3 PointAt(float u, platform::Vector3 origin, platform::Vector3 control, platform::Vector3 destination) {
    const float v = 1.0f - u;
    return control * (2.0f * u * v) + origin * (v * v) + destination * (u * u);
}

// Degrees from `from` to `to`, counter-clockwise positive; 0 when either has no length.
float SignedAngle(platform::Vector2 from, platform::Vector2 to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    const float cosine = std::clamp(platform::Vector2::Dot(from, to) / denominator, -1.0f, 1.0f);
    const float unsignedAngle = std::acos(cosine) * platform::Mathf::Rad2Deg;
    return unsignedAngle * platform::Mathf::Sign(from.x * to.y - from.y * to.x);
}

}  // namespace

GeneratePoints::BezierPoint GeneratePoints::StepBezierPoint(int step, platform::Vector3 origin,
                                                            platform::Vector3 control, platform::Vector3 destination,
                                                            int segments) {
    RequireSegments("StepBezierPoint", segments);
    // Step 0 gives the origin and step equal to segments the destination; steps outside that range
    // are not rejected and continue the curve beyond its ends.
    const float u = (1.0f / static_cast<float>(segments)) * static_cast<float>(step);
    const float v = 1.0f - u;
    BezierPoint point;
    point.Position = PointAt(u, origin, control, destination);
    // This is half the curve's derivative; the factor 2 is dropped because only the direction
    // matters for the angle.
    const platform::Vector2 tangent = control.xy() * (1.0f - 2.0f * u) - origin.xy() * v + destination.xy() * u;
    // The angle is measured from the -x direction, counter-clockwise positive: a tangent of (-1,
    // 0) gives 0 and (0, 1) gives -90.
    point.Angle = -SignedAngle(tangent, {-1.0f, 0.0f});
    point.Flip = origin.x < destination.x;
    return point;
}

std::vector<platform::Vector3> GeneratePoints::GenerateBezierPoints(platform::Vector3 origin, platform::Vector3 control,
                                                                    platform::Vector3 destination, int segments) {
    RequireSegments("GenerateBezierPoints", segments);
    std::vector<platform::Vector3> points;
    points.reserve(static_cast<std::size_t>(segments) + 1);
    const float du = 1.0f / static_cast<float>(segments);
    // u grows by repeated addition, so its rounding differs slightly from i / n; the coin
    // flight was laid out with these points.
    float u = 0.0f;
    for (int i = 0; i < segments; ++i) {
        platform::Vector3 p = PointAt(u, origin, control, destination);
        p.z = 0.0f;
        points.push_back(p);
        u += du;
    }
    // The end is written directly, so it carries no rounding from the summed u. Four segments give
    // five points: u = 0, 0.25, 0.5 and 0.75, then the destination.
    points.push_back({destination.x, destination.y, 0.0f});
    return points;
}

}  // namespace engine
