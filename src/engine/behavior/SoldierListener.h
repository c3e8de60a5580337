#pragma once

#include "engine/world/ICollisionListener.h"

namespace engine {

// Soldiers arriving at and leaving the bases and rear areas: the enemy base stops them, the
// rear area shelters them, and leaving a base sends a retreating soldier on past it, lets a
// wizard begin summoning, and otherwise brings a soldier out of shelter. Only contacts
// reported by an entity with a Soldiering component count.
class SoldierListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace engine
