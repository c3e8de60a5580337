/*
 * Forwards each call to the physics world of the current engine, looked up anew each time, and
 * holds no state.
 */
#include "platform/physics/Physics2D.h"

#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace platform {

Vector2 Physics2D::gravity() { return Engine::Current().physics().gravity(); }

void Physics2D::SetGravity(Vector2 gravity) { Engine::Current().physics().SetGravity(gravity); }

int Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, std::vector<RaycastHit2D>& hits,
                       int maxHits) {
    return Engine::Current().physics().Raycast(origin, direction, distance, hits, maxHits);
}

// Pushes transforms without stepping, so a ray cast between steps can see them.
void Physics2D::SyncTransforms() { Engine::Current().physics().SyncTransforms(); }

}  // namespace platform
