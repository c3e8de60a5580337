#pragma once

#include "engine/world/Entity.h"

namespace engine {

// A side's base line: soldiers and miners that touch it have arrived home, or at the enemy.
// Contact rules recognise it by class; it has no state of its own.
class Base final : public Entity {
    ENGINE_ENTITY_CLASS(Base, Entity)
};

}  // namespace engine
