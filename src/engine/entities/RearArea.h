#pragma once

#include "engine/world/Entity.h"

namespace engine {

// The zone behind a side's base where retreated units shelter out of reach of the enemy.
// Contact rules recognise it by class; it has no state of its own.
class RearArea final : public Entity {
    ENGINE_ENTITY_CLASS(RearArea, Entity)
};

}  // namespace engine
