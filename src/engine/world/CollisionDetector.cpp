/*
 * Filters the physics contact reports for one entity and passes the remaining ones on as pairs of
 * entities. Each report method asks OtherEntityFor for the other party, drops the report on null,
 * and otherwise calls a local copy of its handler. Awake looks up the entity's own collider once,
 * and trigger entries later take their position from it.
 */
#include "engine/world/CollisionDetector.h"

#include <utility>

#include "engine/world/Entity.h"
#include "engine/world/PhysicsUtils.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"

namespace engine {

// Like the other setters, this replaces the previous handler; an empty function switches the
// report off, which is how DefaultEntityManager detaches an entity.
CollisionDetector& CollisionDetector::SetTriggerEntered(EnterCallback callback) {
    triggerEnteredCallback_ = std::move(callback);
    return *this;
}

CollisionDetector& CollisionDetector::SetTriggerExited(ExitCallback callback) {
    triggerExitedCallback_ = std::move(callback);
    return *this;
}

CollisionDetector& CollisionDetector::SetCollisionEntered(EnterCallback callback) {
    collisionEnteredCallback_ = std::move(callback);
    return *this;
}

CollisionDetector& CollisionDetector::SetCollisionExited(ExitCallback callback) {
    collisionExitedCallback_ = std::move(callback);
    return *this;
}

void CollisionDetector::Awake() {
    // Looked up through the object rather than GetEntity(), whose first answer is kept for
    // good and the entity may be added to the object after this component.
    if (auto* entity = gameObject().GetComponent<Entity>()) myCollider_ = PhysicsUtils::GetCollider(*entity);
    if (auto* updater = gameObject().GetComponent<Updater>()) {
        updater->OnBegin([] {}).OnUpdate([](float) {});
    }
}

// Tests the handler first, so a detector without one does no entity lookup. A non-null result also
// means that this component's own IsAlive() held, and the callers rely on that when they
// dereference GetEntity().
Entity* CollisionDetector::OtherEntityFor(bool hasHandler, platform::Collider2D* other) {
    if (!hasHandler || !other || !IsAlive()) return nullptr;
    Entity* otherEntity = PhysicsUtils::GetEntity(*other);
    return otherEntity && otherEntity->IsAlive() ? otherEntity : nullptr;
}

// A trigger report carries only the other collider and no contact points, so the centre of this
// entity's own bounds stands in for the point.
void CollisionDetector::OnTriggerEnter2D(platform::Collider2D& other) {
    Entity* otherEntity = OtherEntityFor(static_cast<bool>(triggerEnteredCallback_), &other);
    if (!otherEntity) return;
    platform::Vector2 centre{};
    if (platform::Collider2D* own = myCollider_.Get()) {
        const platform::Rect box = own->bounds();
        // A box spanning (2, 0) to (4, 2) reports (3, 1); without an own collider the default
        // vector is passed.
        centre = box.center();
    }
    // Copied: the handler may clear the detector's handlers by unregistering the entity.
    const EnterCallback handler = triggerEnteredCallback_;
    handler(*GetEntity(), *otherEntity, centre);
}

void CollisionDetector::OnTriggerExit2D(platform::Collider2D& other) {
    Entity* otherEntity = OtherEntityFor(static_cast<bool>(triggerExitedCallback_), &other);
    if (!otherEntity) return;
    // Clearing the member while it runs would destroy the function being executed; the copy lives
    // until the call returns.
    const ExitCallback handler = triggerExitedCallback_;
    handler(*GetEntity(), *otherEntity);
}

void CollisionDetector::OnCollisionEnter2D(const platform::Collision2D& collision) {
    Entity* otherEntity = OtherEntityFor(static_cast<bool>(collisionEnteredCallback_), collision.collider.Get());
    if (!otherEntity) return;
    // Only the first contact point is reported, however many there are, and the default vector
    // when the list is empty.
    const platform::Vector2 point = collision.contacts.empty() ? platform::Vector2{} : collision.contacts.front().point;
    const EnterCallback handler = collisionEnteredCallback_;
    handler(*GetEntity(), *otherEntity, point);
}

void CollisionDetector::OnCollisionExit2D(const platform::Collision2D& collision) {
    Entity* otherEntity = OtherEntityFor(static_cast<bool>(collisionExitedCallback_), collision.collider.Get());
    if (!otherEntity) return;
    const ExitCallback handler = collisionExitedCallback_;
    handler(*GetEntity(), *otherEntity);
}

}  // namespace engine
