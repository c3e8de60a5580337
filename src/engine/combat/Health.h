#pragma once

#include "engine/world/EntityComponent.h"

namespace engine {

// An entity's health.
class Health : public EntityComponent {};

}  // namespace engine
