/*
 * Passes a soldier's touch on to its dealer when it may open a fight. The checks run from the
 * soldier's state to the two sides and then to the dealer and receiver, and the first that fails
 * drops the contact. Only the first entity is treated as the attacker.
 */
#include "engine/combat/EncounterListener.h"

#include "engine/behavior/Soldiering.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"

namespace engine {

void EncounterListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 /*position*/,
                                           IEntityManager& /*manager*/) {
    const platform::GameObject& soldier = entity.gameObject();
    const platform::GameObject& other = otherEntity.gameObject();
    const auto* soldiering = soldier.GetComponent<Soldiering>();
    if (!soldiering) return;
    const SoldierState state = soldiering->State();
    // In any other state a touch is ignored, even when the other entity is an enemy.
    if (state != SoldierState::Prepair && state != SoldierState::Fight) return;
    const auto* faction = soldier.GetComponent<FactionComponent>();
    const auto* otherFaction = other.GetComponent<FactionComponent>();
    if (!faction || !otherFaction || faction->Faction() == otherFaction->Faction()) return;
    auto* dealer = soldier.GetComponent<DamageDealer>();
    auto* receiver = other.GetComponent<DamageReceiver>();
    // Both must still be alive, so a body that is dead but still colliding neither strikes nor is
    // struck.
    if (!dealer || !receiver || !dealer->IsAlive() || !receiver->IsAlive()) return;
    dealer->OnCollisionEntered(*receiver);
}

void EncounterListener::OnCollisionExited(Entity& /*entity*/, Entity& /*otherEntity*/, IEntityManager& /*manager*/) {}

}  // namespace engine
