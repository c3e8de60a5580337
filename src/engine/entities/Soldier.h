#pragma once

#include "engine/world/Entity.h"

namespace engine {

// A fighting unit of either side; every unit kind derives from it.
class Soldier : public Entity {
    ENGINE_ENTITY_CLASS(Soldier, Entity)
};

}  // namespace engine
