#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// Axis-aligned rectangle given by its lower-left corner and size.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}

    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    // Half-open: a point on the upper or right edge is outside, so a rect of no size holds nothing.
    constexpr bool ContainsExclusive(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    // The part both cover; of no size (at the nearer corner) when they do not meet.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        const float left = a.x > b.x ? a.x : b.x;
        const float bottom = a.y > b.y ? a.y : b.y;
        const float right = a.x + a.width < b.x + b.width ? a.x + a.width : b.x + b.width;
        const float top = a.y + a.height < b.y + b.height ? a.y + a.height : b.y + b.height;
        return {left, bottom, right > left ? right - left : 0.0f, top > bottom ? top - bottom : 0.0f};
    }
};

}  // namespace platform
