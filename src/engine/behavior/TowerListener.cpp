/*
 * Ends a tower's retreat on contact: a RearArea touched by the reporting entity is passed to its
 * Towering, while a tower in another state ignores it and contacts that end change nothing.
 */
#include "engine/behavior/TowerListener.h"

#include "engine/behavior/Towering.h"
#include "engine/entities/RearArea.h"
#include "platform/core/GameObject.h"

namespace engine {

void TowerListener::OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 /*position*/,
                                       IEntityManager& /*manager*/) {
    auto* towering = entity.gameObject().GetComponent<Towering>();
    if (towering && towering->IsRetreat() && dynamic_cast<RearArea*>(&otherEntity)) towering->ReachRearArea();
}

void TowerListener::OnCollisionExited(Entity& /*entity*/, Entity& /*otherEntity*/, IEntityManager& /*manager*/) {}

}  // namespace engine
