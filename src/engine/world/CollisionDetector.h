#pragma once

#include <functional>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Collider2D;
struct Collision2D;
}  // namespace platform

namespace engine {

class Entity;

// Turns the engine's contact reports for its entity's colliders into calls with the two
// entities. Reports are dropped while no handler is set, and whenever either entity is dead
// or the other collider belongs to no entity (scenery).
class CollisionDetector final : public EntityComponent {
public:
    // Own entity, other entity, contact point in world units.
    using EnterCallback = std::function<void(Entity& entity, Entity& otherEntity, platform::Vector2 point)>;
    using ExitCallback = std::function<void(Entity& entity, Entity& otherEntity)>;

    CollisionDetector& SetTriggerEntered(EnterCallback callback);
    CollisionDetector& SetTriggerExited(ExitCallback callback);
    CollisionDetector& SetCollisionEntered(EnterCallback callback);
    CollisionDetector& SetCollisionExited(ExitCallback callback);

    // The entity's own collider, found when the component wakes; null if it has none.
    platform::Collider2D* MyCollider() const { return myCollider_.Get(); }

    void Awake() override;
    void OnTriggerEnter2D(platform::Collider2D& other) override;
    void OnTriggerExit2D(platform::Collider2D& other) override;
    void OnCollisionEnter2D(const platform::Collision2D& collision) override;
    void OnCollisionExit2D(const platform::Collision2D& collision) override;

private:
    // The other entity of a report, or null when the report is to be dropped.
    Entity* OtherEntityFor(bool hasHandler, platform::Collider2D* other);

    platform::Ref<platform::Collider2D> myCollider_{};
    EnterCallback triggerEnteredCallback_;
    ExitCallback triggerExitedCallback_;
    EnterCallback collisionEnteredCallback_;
    ExitCallback collisionExitedCallback_;
};

}  // namespace engine
