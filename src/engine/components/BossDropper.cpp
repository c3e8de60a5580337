/*
 * Completes the level as won when an enemy boss's ghost ends; without a world or level manager
 * nothing happens.
 */
#include "engine/components/BossDropper.h"

#include "engine/manager/ILevelManager.h"
#include "engine/world/IEntityManager.h"

namespace engine {

void BossDropper::FallToDieCallback(FactionType faction, IEntityManager* world) {
    if (faction != FactionType::Enemy || !world) return;
    if (ILevelManager* level = world->Managers().level) level->LevelCompleted(true);
}

}  // namespace engine
