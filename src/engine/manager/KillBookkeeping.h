#pragma once

#include "engine/world/IDestroyListener.h"

namespace engine {

// A soldier marked for destruction leaves its side's formation; an enemy one is also struck
// off the level manager's count of enemies. Other entities are left alone.
class KillBookkeeping final : public IDestroyListener {
public:
    void OnMarkDestroy(Entity& entity, IEntityManager& world) override;
};

}  // namespace engine
