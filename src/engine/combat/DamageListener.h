#pragma once

#include "engine/world/ICollisionListener.h"

namespace engine {

// A projectile (an entity with a Shootable and an instant or cast dealer) that touches a
// receiver of the other side hits it with the Shootable's damage. A projectile with both
// dealers hits through the instant one only.
class DamageListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace engine
