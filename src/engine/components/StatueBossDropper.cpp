/*
 * At the ghost's end, orders the attack before creating the fallen faction's boss; without a world
 * or level manager nothing happens.
 */
#include "engine/components/StatueBossDropper.h"

#include "engine/manager/ILevelManager.h"
#include "engine/world/IEntityManager.h"

namespace engine {

void StatueBossDropper::FallToDieCallback(FactionType faction, IEntityManager* world) {
    ILevelManager* level = world ? world->Managers().level : nullptr;
    if (!level) return;
    level->EnemyAttack();
    level->CreateBoss(faction);
}

}  // namespace engine
