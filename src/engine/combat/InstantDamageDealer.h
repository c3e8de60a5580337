#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// The dealer of a projectile that dies at its first hit (an arrow).
class InstantDamageDealer final : public DamageDealer {
public:
    // Plays the arrow-hit sound, hurts the receiver and kills the projectile.
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

}  // namespace engine
