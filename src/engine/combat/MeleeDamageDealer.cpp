/*
 * Passes strikes straight to the receivers with this dealer's entity as the attacker, while a
 * contact only reports the enemy to the start-fight callback and deals no damage.
 */
#include "engine/combat/MeleeDamageDealer.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/world/Entity.h"

namespace engine {

void MeleeDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) { receiver.TakeDamage(GetEntity(), damage); }

void MeleeDamageDealer::AddReceivers(const std::vector<DamageReceiver*>& receivers, float damage) {
    ForEachReceiver(receivers, [this, damage](DamageReceiver& receiver) { AddReceiver(receiver, damage); });
}

void MeleeDamageDealer::OnCollisionEntered(DamageReceiver& receiver) {
    const StartFight& startFight = StartFightCallback();
    if (!startFight) return;
    if (Entity* enemy = receiver.GetEntity()) startFight(*enemy);
}

float MeleeDamageDealer::GetRangeByState(SoldierState state) {
    if (state == SoldierState::Fight) return DistanceFromDealer();
    // Squared like the distance returned for Fight: a range of 3 gives 9.
    return Range() * Range();
}

}  // namespace engine
