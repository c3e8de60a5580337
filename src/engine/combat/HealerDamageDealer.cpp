/*
 * Turns a hit into a heal given in the name of the dealer's own entity.
 */
#include "engine/combat/HealerDamageDealer.h"

#include <cmath>

#include "engine/combat/DamageReceiver.h"

namespace engine {

void HealerDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    receiver.GiveHealth(GetEntity(), std::fabs(damage));
}

}  // namespace engine
