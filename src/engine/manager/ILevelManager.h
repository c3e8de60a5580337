#pragma once

#include "engine/world/EntityType.h"

namespace engine {

// Runs the level: match points, the enemy's army count and the end of the battle.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    // Once per battle step, before the activities.
    virtual void UpdateProcess() = 0;
    // An enemy soldier of this kind was just killed.
    virtual void RemoveEnemy(EntityType type) = 0;
};

}  // namespace engine
