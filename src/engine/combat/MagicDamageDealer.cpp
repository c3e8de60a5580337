/*
 * Gives each receiver the full damage, not a share of it; the blast version sends its receivers
 * through the single-receiver one.
 */
#include "engine/combat/MagicDamageDealer.h"

#include "engine/combat/DamageReceiver.h"

namespace engine {

void MagicDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) { receiver.TakeDamage(GetEntity(), damage); }

void MagicDamageDealer::AddReceivers(const std::vector<DamageReceiver*>& receivers, float damage) {
    ForEachReceiver(receivers, [this, damage](DamageReceiver& receiver) { AddReceiver(receiver, damage); });
}

}  // namespace engine
