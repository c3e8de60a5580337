#pragma once

#include "engine/world/Entity.h"

namespace engine {

// The build timer of one unit kind of one side: the entity that carries an Updater and the
// Creating component that counts the build time down. The battle registers it with the first
// order of its kind and takes it out of the world again once nothing of that kind is ordered.
class Creator final : public Entity {
    ENGINE_ENTITY_CLASS(Creator, Entity)
};

}  // namespace engine
