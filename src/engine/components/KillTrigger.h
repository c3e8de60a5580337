#pragma once

#include "engine/world/EntityComponent.h"

namespace engine {

// A reaction to its entity's death, run by the world's destruction pass just before the
// entity leaves the world: the entity is still registered, with its world and components.
class KillTrigger : public EntityComponent {
public:
    virtual void Trigger() = 0;
};

}  // namespace engine
