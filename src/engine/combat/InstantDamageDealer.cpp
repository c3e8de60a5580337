/*
 * Resolves a projectile's single hit: the sound comes first, then the damage, credited to this
 * dealer's own entity, and last the projectile's death, so the earlier steps still have a live
 * projectile.
 */
#include "engine/combat/InstantDamageDealer.h"

#include "engine/combat/CombatSounds.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/world/BattleServices.h"
#include "engine/world/Entity.h"

namespace engine {

void InstantDamageDealer::AddReceiver(DamageReceiver& receiver, float damage) {
    const Entity* target = receiver.GetEntity();
    CombatSounds::PlayHitByArrow(BattleServices::Of(EntityManager(), "InstantDamageDealer").Audio(), target ? target->Type() : EntityType::Unknown, receiver.transform());
    receiver.TakeDamage(GetEntity(), damage);
    KillMe();
}

}  // namespace engine
