/*
 * Reports a fallen statue as the level's result: true for Enemy, false otherwise, and nothing
 * without a world or level manager.
 */
#include "engine/components/StatueDropper.h"

#include "engine/manager/ILevelManager.h"
#include "engine/world/IEntityManager.h"

namespace engine {

void StatueDropper::FallToDieCallback(FactionType faction, IEntityManager* world) {
    if (!world) return;
    if (ILevelManager* level = world->Managers().level) level->LevelCompleted(faction == FactionType::Enemy);
}

}  // namespace engine
