#pragma once

#include "engine/combat/ISpawner.h"

namespace engine {

// Summons a minion for the shooter's side at its shoot position, through the level manager
// (which may refuse when the army is full), with the summoning sound.
class MagicSpawner final : public ISpawner {
public:
    // Null when the level manager made none. Throws std::logic_error when the shootable is
    // not in a world with a level manager.
    Entity* Spawn(Shootable& shootable) override;
};

}  // namespace engine
