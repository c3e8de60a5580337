#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/ContactPoint2D.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

// What a receiver of OnCollisionEnter2D/Exit2D learns about the contact, seen from its side.
struct Collision2D {
    // The collider that was touched.
    Ref<Collider2D> collider;
    // The receiver's own collider.
    Ref<Collider2D> otherCollider;
    // The rigid body of `collider`; null for scenery.
    Ref<Rigidbody2D> rigidbody;
    // The object of `collider`.
    Ref<GameObject> gameObject;
    // Where the shapes touched when the contact began; empty for an exit.
    std::vector<ContactPoint2D> contacts;
};

}  // namespace platform
