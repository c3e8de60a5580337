#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "platform/math/Vector3.h"

namespace engine {

class Entity;

// What the level manager asks of the battle around it. The battle assembly fills the record;
// any entry may be left empty, and the level manager then does without it.
struct LevelCallback {
    // Buys one Enemy unit through the production queue; false when the enemy's gold is short.
    std::function<bool(EntityType kind)> CreateNewEnemy;
    // True once the Ally army has reached its size limit.
    std::function<bool()> IsFullOfSoldier;
    // Creates a unit at once, at `position` (battle view) or at the side's spawn point, and
    // returns it; null when none was made.
    std::function<Entity*(EntityType kind, FactionType faction, std::optional<platform::Vector3> position)>
        CreateInstantNewSoldier;
    std::function<void()> ShowReinforcementsDialog;
    // One free Enemy unit, `delay` seconds from now.
    std::function<void(EntityType kind, float delay)> CreateReinforcements;
    // One unit of a defence-mode wave, `delay` seconds from now.
    std::function<void(EntityType kind, float delay)> CreateEnemyDefenseMode;
    // Kept for the record's shape; the battle binds nothing to it.
    std::function<void(EntityType kind)> RemoveSoldier;
    // The Enemy side's command.
    std::function<void()> Retreat;
    std::function<void()> Defense;
    std::function<void()> Attack;
    std::function<void(FactionType faction)> CreateBoss;
    // The end of the battle, a win or a loss for the player.
    std::function<void(bool win)> LevelCompleted;
    // Heals that side's statue by `amount` percent of its maximum health.
    std::function<void(FactionType faction, std::int32_t amount)> GiveStatueHealth;
};

}  // namespace engine
