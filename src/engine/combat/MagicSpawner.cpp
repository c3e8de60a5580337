/*
 * Passes a weapon's summoning on to the level manager and adds the sound when a minion results. It
 * keeps no state, so one spawner can serve repeated calls.
 */
#include "engine/combat/MagicSpawner.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/manager/ILevelManager.h"
#include "engine/world/Entity.h"
#include "engine/world/IEntityManager.h"
#include "platform/core/GameObject.h"

namespace engine {

Entity* MagicSpawner::Spawn(Shootable& shootable) {
    IEntityManager* world = shootable.EntityManager();
    // Null both outside a world and in a world without a level manager, so the single check below
    // covers both cases.
    ILevelManager* level = world ? world->Managers().level : nullptr;
    if (!level) {
        throw std::logic_error(
            fmt::format("MagicSpawner: \"{}\" summons outside a battle with a level manager", shootable.gameObject().name()));
    }
    Entity* minion = level->CreateInstantNewSoldier(EntityType::Minion, shootable.GetFaction(), shootable.ShootPositions());
    if (minion) WeaponSounds::PlaySummonMinion(world->Services().Audio(), minion->transform());
    return minion;
}

}  // namespace engine
