#pragma once

namespace platform {
class Collider2D;
}

namespace engine {

class Entity;

// Finds entities behind colliders and colliders behind entities.
class PhysicsUtils final {
public:
    // The entity on the object of the rigid body the collider is attached to; null for
    // scenery (no rigid body) or when that object carries no entity.
    static Entity* GetEntity(const platform::Collider2D& collider);
    // The collider on the entity's own object, else the first collider attached to the
    // entity's rigid body; null when there is neither.
    static platform::Collider2D* GetCollider(const Entity& entity);
};

}  // namespace engine
