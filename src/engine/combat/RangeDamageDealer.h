#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// The dealer of a ranged unit, whose damage travels in its projectiles: it only gives the
// unit its reach.
class RangeDamageDealer final : public DamageDealer {};

}  // namespace engine
