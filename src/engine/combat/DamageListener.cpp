/*
 * Turns the touch of a projectile into damage. It collects the components of both objects, drops
 * the contact unless the needed ones exist and the sides differ, then passes the receiver and the
 * damage to the dealer. How and when the damage lands is left to that dealer.
 */
#include "engine/combat/DamageListener.h"

#include "engine/combat/CastDamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/InstantDamageDealer.h"
#include "engine/combat/Shootable.h"
#include "engine/world/Entity.h"
#include "platform/core/GameObject.h"

namespace engine {

void DamageListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 /*position*/,
                                        IEntityManager& /*manager*/) {
    const platform::GameObject& projectile = entity.gameObject();
    const platform::GameObject& target = otherEntity.gameObject();
    auto* instant = projectile.GetComponent<InstantDamageDealer>();
    auto* cast = projectile.GetComponent<CastDamageDealer>();
    const auto* faction = projectile.GetComponent<FactionComponent>();
    auto* shootable = projectile.GetComponent<Shootable>();
    auto* receiver = target.GetComponent<DamageReceiver>();
    const auto* otherFaction = target.GetComponent<FactionComponent>();
    // One dealer of either type is enough, but the other four components are all required; past
    // this line they can be dereferenced without further checks.
    if ((!instant && !cast) || !receiver || !faction || !otherFaction || !shootable) return;
    if (faction->Faction() == otherFaction->Faction()) return;
    // When there is no instant dealer, the check above has already proved that the cast dealer
    // exists.
    DamageDealer& dealer = instant ? static_cast<DamageDealer&>(*instant) : *cast;
    dealer.AddReceiver(*receiver, shootable->GetDamage());
}

void DamageListener::OnCollisionExited(Entity& /*entity*/, Entity& /*otherEntity*/, IEntityManager& /*manager*/) {}

}  // namespace engine
