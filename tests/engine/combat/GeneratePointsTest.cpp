/*
 * Tests the quadratic Bezier helper that turns an origin, a control point and a destination into
 * positions along an arc. StepBezierPoint computes one step together with its angle and flip,
 * while GenerateBezierPoints returns the whole path flattened to depth zero. The tests compare the
 * two with each other and with values worked out by hand.
 */
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/combat/GeneratePoints.h"

namespace engine {
namespace {

using platform::Vector3;

struct StepCase {
    const char* name;
    Vector3 origin;
    Vector3 destination;
    int step;
    Vector3 position;
    float angle;
    bool flip;
};

TEST(GeneratePoints, StepBezierPointGivesPositionTangentAngleAndFlip) {
    const Vector3 control{2.0f, 4.0f, 0.0f};
    // Step 64 of 128 is t = 0.5, so x is 0.25 * 0 + 0.5 * 2 + 0.25 * 4 = 2. Angles belong to the
    // reversed tangent: at the rightward start it is (2, 4), and atan2(-4, -2) is -116.565
    // degrees. The sign of -180 matters, as EXPECT_NEAR does not treat it as equal to 180. Flip is
    // set when the path runs towards greater x.
    const StepCase cases[] = {
        // The tangent at the start is the direction to the control point.
        {"rightwards, start", {0, 0, 0}, {4, 0, 0}, 0, {0, 0, 0}, -116.56505f, true},
        {"rightwards, top of the arc", {0, 0, 0}, {4, 0, 0}, 64, {2, 2, 0}, -180.0f, true},
        {"rightwards, end", {0, 0, 0}, {4, 0, 0}, 128, {4, 0, 0}, 116.56505f, true},
        {"leftwards, start", {4, 0, 0}, {0, 0, 0}, 0, {4, 0, 0}, -63.434948f, false},
        {"leftwards, top of the arc", {4, 0, 0}, {0, 0, 0}, 64, {2, 2, 0}, 0.0f, false},
        {"depth is interpolated too", {0, 0, 2}, {4, 0, 6}, 64, {2, 2, 2}, -180.0f, true},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        const GeneratePoints::BezierPoint point = GeneratePoints::StepBezierPoint(c.step, c.origin, control, c.destination, 128);
        EXPECT_NEAR(point.Position.x, c.position.x, 1e-5f);
        EXPECT_NEAR(point.Position.y, c.position.y, 1e-5f);
        EXPECT_NEAR(point.Position.z, c.position.z, 1e-5f);
        EXPECT_NEAR(point.Angle, c.angle, 1e-3f);
        EXPECT_EQ(point.Flip, c.flip);
    }
}

TEST(GeneratePoints, GenerateBezierPointsEndsExactlyOnTheDestinationAtDepthZero) {
    const Vector3 origin{0.0f, 0.0f, 5.0f};
    const Vector3 control{1.5f, 3.0f, 5.0f};
    const Vector3 destination{3.0f, -1.0f, 5.0f};
    const auto points = GeneratePoints::GenerateBezierPoints(origin, control, destination, 10);
    // Ten segments have eleven ends. This must stop the test on failure, because front and back
    // need a list that is not empty.
    ASSERT_EQ(points.size(), 11u);
    EXPECT_EQ(points.front(), Vector3(0.0f, 0.0f, 0.0f));
    EXPECT_EQ(points.back(), Vector3(3.0f, -1.0f, 0.0f));
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(points[i].z, 0.0f);
        // The last point is left out here, having been compared exactly with the destination
        // above.
        if (i + 1 < points.size()) {
            const Vector3 same = GeneratePoints::StepBezierPoint(static_cast<int>(i), origin, control, destination, 10).Position;
            EXPECT_NEAR(points[i].x, same.x, 1e-5f);
            EXPECT_NEAR(points[i].y, same.y, 1e-5f);
        }
    }
}

TEST(GeneratePoints, NeedsAtLeastOneSegment) {
    // With zero segments the fraction of the way along the curve would be 0 / 0, so both functions
    // refuse it.
    EXPECT_THROW(GeneratePoints::StepBezierPoint(0, {}, {}, {}, 0), std::invalid_argument);
    EXPECT_THROW(GeneratePoints::GenerateBezierPoints({}, {}, {}, 0), std::invalid_argument);
}

}  // namespace
}  // namespace engine
