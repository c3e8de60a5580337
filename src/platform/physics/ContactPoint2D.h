#pragma once

#include "platform/math/Vector2.h"

namespace platform {

// One point where two solid colliders touch, in world units.
struct ContactPoint2D {
    Vector2 point{};
    // Unit vector from the other collider towards the receiving one.
    Vector2 normal{};
};

}  // namespace platform
