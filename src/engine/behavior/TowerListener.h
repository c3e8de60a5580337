#pragma once

#include "engine/world/ICollisionListener.h"

namespace engine {

// Stops a retreating archer tower when it reaches its side's rear area. Only contacts
// reported by an entity with a Towering component count.
class TowerListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace engine
