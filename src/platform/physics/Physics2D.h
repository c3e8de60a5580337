#pragma once

#include <limits>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/physics/RaycastHit2D.h"

namespace platform {

// Queries and settings of the current engine's physics world.
class Physics2D {
public:
    static constexpr int kDefaultMaxHits = 10;

    // World units per second squared; (0, -9.81) by default.
    static Vector2 gravity();
    static void SetGravity(Vector2 gravity);

    // Colliders along the ray from `origin` in `direction` (need not be unit length), nearest
    // first, at most `maxHits`; `hits` is resized to the returned count. Bodies see transform
    // changes at the next step (or after SyncTransforms). Throws on a non-finite origin or direction.
    static int Raycast(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits,
                       int maxHits = kDefaultMaxHits);
    static int Raycast(Vector2 origin, Vector2 direction, std::vector<RaycastHit2D>& hits) {
        return Raycast(origin, direction, std::numeric_limits<float>::infinity(), hits);
    }

    static void SyncTransforms();
};

}  // namespace platform
