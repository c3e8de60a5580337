/*
 * Keeps a side's formation, and the enemy head count, in step with deaths at the moment a soldier
 * is marked for destruction. The soldier's faction component picks the managers to tell, and a
 * manager the world does not have is skipped.
 */
#include "engine/manager/KillBookkeeping.h"

#include "engine/combat/FactionComponent.h"
#include "engine/entities/Soldier.h"
#include "engine/manager/ILevelManager.h"
#include "engine/manager/IPositionManager.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"

namespace engine {

void KillBookkeeping::OnMarkDestroy(Entity& entity, IEntityManager& world) {
    // Other entities hold no place in a formation and are not counted.
    if (!dynamic_cast<Soldier*>(&entity)) return;
    const auto* faction = entity.gameObject().GetComponent<FactionComponent>();
    if (!faction) return;
    const BattleManagers& managers = world.Managers();
    if (faction->Faction() == FactionType::Enemy) {
        if (managers.enemyPosition) managers.enemyPosition->RemoveSoldier(entity);
        if (managers.level) managers.level->RemoveEnemy(entity.Type());
    } else if (faction->Faction() == FactionType::Ally) {
        if (managers.position) managers.position->RemoveSoldier(entity);
    }
}

}  // namespace engine
