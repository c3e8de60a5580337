#pragma once

#include "platform/math/Vector3.h"

namespace engine {

class Entity;
class IEntityManager;

// Puts projectiles where the battle expects them: under the world's view, at a position in
// the view's space.
class ProjectilePlacement final {
public:
    static void PlaceInView(Entity& projectile, IEntityManager& world, platform::Vector3 position);
    // Where `entity` stands in the view's space (its local position when it sits directly
    // under the view, as units do).
    static platform::Vector3 PositionInView(const Entity& entity, const IEntityManager& world);
};

}  // namespace engine
