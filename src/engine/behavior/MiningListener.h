#pragma once

#include "engine/world/ICollisionListener.h"

namespace engine {

// Brings miners to their mines, home to their base and into shelter behind it. Only contacts
// reported by an entity with a Mining component count; what happens depends on what the
// miner is doing. The first miner of a mine finds it on touching it, later miners once they
// have passed through it, so they dig from its far side.
class MiningListener final : public ICollisionListener {
public:
    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override;
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override;
};

}  // namespace engine
