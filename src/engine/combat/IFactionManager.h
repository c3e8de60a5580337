#pragma once

#include <vector>

#include "platform/math/Vector3.h"

namespace engine {

class DamageReceiver;
class Entity;

// Range queries over one side's units (the side is the manager's, not the caller's: a unit
// looking for enemies asks the other side's manager). Units that are dead, take no damage,
// or wait in their rear area are never returned. `position` is in the battle view; `range`
// is a plain distance in field units, compared in x and y only.
class IFactionManager {
public:
    virtual ~IFactionManager() = default;

    // Every receiver strictly within `range`, in the world's order of faction components.
    virtual std::vector<DamageReceiver*> GetEnemiesInRange(platform::Vector3 position, float range) = 0;
    // The best unit to engage from `position`, or null: soldiers before miners before statues,
    // units behind the seeker (on its home side) before those in front, then the nearest; a unit
    // already fought by two dealers only when nothing else is in range.
    virtual Entity* GetNearestEnemyInRange(platform::Vector3 position, float range) = 0;
    // The nearest hurt soldier or miner, or null; for healers.
    virtual Entity* GetNearestInRange(platform::Vector3 position, float range) = 0;
};

}  // namespace engine
