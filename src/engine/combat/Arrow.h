#pragma once

#include "engine/world/Entity.h"

namespace engine {

// An arrow of an archer or an archer tower. It has nothing of its own; soldiers tell an arrow
// hit from others by this class.
class Arrow final : public Entity {
    ENGINE_ENTITY_CLASS(Arrow, Entity)
};

}  // namespace engine
