#pragma once

#include "engine/world/EntityComponent.h"

namespace engine {

// Turns a unit into strength points for the level's balance of power.
class PointComponent : public EntityComponent {};

}  // namespace engine
