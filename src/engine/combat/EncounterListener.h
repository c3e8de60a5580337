#pragma once

#include "engine/world/ICollisionListener.h"

namespace engine {

// A soldier closing in on or fighting an enemy strikes the enemy receiver it touches: its
// dealer's OnCollisionEntered starts the fight with it.
class EncounterListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace engine
