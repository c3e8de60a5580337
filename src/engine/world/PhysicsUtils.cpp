/*
 * Crosses between colliders and entities by way of the rigid body, which ties the colliders of an
 * object's children to the object that carries the entity.
 */
#include "engine/world/PhysicsUtils.h"

#include <vector>

#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

Entity* PhysicsUtils::GetEntity(const platform::Collider2D& collider) {
    platform::Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->gameObject().GetComponent<Entity>() : nullptr;
}

platform::Collider2D* PhysicsUtils::GetCollider(const Entity& entity) {
    const platform::GameObject& object = entity.gameObject();
    if (auto* own = object.GetComponent<platform::Collider2D>()) return own;
    auto* body = object.GetComponent<platform::Rigidbody2D>();
    if (!body) return nullptr;
    for (platform::Collider2D* collider : object.GetComponentsInChildren<platform::Collider2D>(true)) {
        // A child may have a rigid body of its own; its colliders belong to that body and must not
        // stand for this entity.
        if (collider->attachedRigidbody() == body) return collider;
    }
    return nullptr;
}

}  // namespace engine
