#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// The dealer of a healing bolt: it gives health instead of damage.
class HealerDamageDealer final : public DamageDealer {
public:
    // Heals by the amount's size whatever its sign (healers are configured with negative
    // damage), so a healing bolt never hurts.
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

}  // namespace engine
