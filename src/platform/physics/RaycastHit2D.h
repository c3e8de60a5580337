#pragma once

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class Collider2D;

struct RaycastHit2D {
    Ref<Collider2D> collider;
    // World point where the ray enters the collider (the origin when it starts inside).
    Vector2 point{};
    Vector2 normal{};
    // From the origin, in world units.
    float distance = 0.0f;
    // `distance` over the length of the cast, 0..1.
    float fraction = 0.0f;
};

}  // namespace platform
