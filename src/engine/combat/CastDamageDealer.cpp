/*
 * Applies a hit at once, starting a Soldier's fall before the damage is taken; other receivers
 * take only the damage.
 */
#include "engine/combat/CastDamageDealer.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/entities/Soldier.h"

namespace engine {

void CastDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    if (auto* soldier = dynamic_cast<Soldier*>(receiver.GetEntity())) soldier->AnimationFall();
    receiver.TakeDamage(GetEntity(), damage);
}

}  // namespace engine
