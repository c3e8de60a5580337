#pragma once

#include "engine/world/Entity.h"

namespace engine {

// Marks where a side defends, for level designers; no rule of the battle reads it.
class DefenseArea final : public Entity {
    ENGINE_ENTITY_CLASS(DefenseArea, Entity)
};

}  // namespace engine
