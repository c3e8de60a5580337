/*
 * Gives the base collider its box: SetSize stores a checked size and has the fixture reshaped,
 * which calls back into DescribeShape for the outline. Box2D gets that outline in the body's
 * frame, while bounds() works from the transform alone and needs no fixture.
 */
#include "platform/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <box2d/b2_common.h>
#include <box2d/b2_polygon_shape.h>
#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// Box2D needs some area to compute a mass; a zero-sized box becomes this small instead.
constexpr float kMinHalfExtent = b2_linearSlop * 0.5f;

}  // namespace

void BoxCollider2D::SetSize(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y) || value.x < 0.0f || value.y < 0.0f) {
        throw std::invalid_argument(fmt::format("BoxCollider2D on '{}': size ({}, {}) must be finite and not negative",
                                                gameObject().name(), value.x, value.y));
    }
    if (size_ == value) return;
    // Stored before the reshape, because DescribeShape reads size_.
    size_ = value;
    ReshapeFixture();
}

Rect BoxCollider2D::bounds() const {
    const Transform& t = transform();
    const Vector3 centre = t.TransformPoint({offset().x, offset().y, 0.0f});
    const Vector3 scale = t.lossyScale();
    // The absolute value keeps a mirrored (negative) scale from giving a negative extent.
    const float hx = std::fabs(size_.x * scale.x) * 0.5f;
    const float hy = std::fabs(size_.y * scale.y) * 0.5f;
    float ex = hx;
    float ey = hy;
    if (const float degrees = t.rotationZ(); degrees != 0.0f) {
        const float c = std::fabs(std::cos(degrees * Mathf::Deg2Rad));
        const float s = std::fabs(std::sin(degrees * Mathf::Deg2Rad));
        // Half extents of the upright box around the turned one: size 4 x 2 at 90 degrees has hx 2
        // and hy 1, giving ex 1 and ey 2.
        ex = c * hx + s * hy;
        ey = s * hx + c * hy;
    }
    return {centre.x - ex, centre.y - ey, 2.0f * ex, 2.0f * ey};
}

void BoxCollider2D::DescribeShape(b2PolygonShape& shape) const {
    const Vector3 scale = transform().lossyScale();
    // Clamped after scaling, so a zero scale is covered as well as a zero size.
    const float hx = std::max(std::fabs(size_.x * scale.x) * 0.5f, kMinHalfExtent);
    const float hy = std::max(std::fabs(size_.y * scale.y) * 0.5f, kMinHalfExtent);
    const Vector2 centre = PointInBodyFrame(offset());
    shape.SetAsBox(hx, hy, b2Vec2(centre.x, centre.y), AngleInBodyFrame());
}

}  // namespace platform
