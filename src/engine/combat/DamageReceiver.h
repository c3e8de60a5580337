#pragma once

#include "engine/world/EntityComponent.h"

namespace engine {

// The part of an entity that takes damage and healing.
class DamageReceiver : public EntityComponent {};

}  // namespace engine
