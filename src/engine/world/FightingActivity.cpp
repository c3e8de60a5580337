/*
 * Each update calls ProcessFighting on the world's prepair and fight managers in turn.
 */
#include "engine/world/FightingActivity.h"

#include "engine/combat/IFightManager.h"
#include "engine/world/IEntityManager.h"

namespace engine {

FightingActivity::FightingActivity(IEntityManager& manager) : manager_(manager) {}

void FightingActivity::ProcessUpdate(float /*delta*/) {
    // Both pointers are read afresh every update; a null one is skipped.
    if (IFightManager* prepair = manager_.Managers().prepair) prepair->ProcessFighting();
    if (IFightManager* fight = manager_.Managers().fight) fight->ProcessFighting();
}

}  // namespace engine
