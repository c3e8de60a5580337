#pragma once

#include <functional>

#include "vocabulary/FactionType.h"

namespace engine {

class Entity;

// What the world reports up to the battle view about towers and retreating units.
// Either callback may be empty.
struct TowerCallback {
    // A side's towers are told to wait.
    std::function<void(FactionType)> DeactiveArcherTower;
    // A retreating unit has passed its own base.
    std::function<void(Entity&, FactionType)> ByPassTheBaseWhenRetreat;
};

}  // namespace engine
