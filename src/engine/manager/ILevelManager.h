#pragma once

#include <cstdint>
#include <optional>

#include "engine/manager/MatchPoint.h"
#include "engine/strategy/EnemyStrategy.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "platform/math/Vector3.h"

namespace engine {

class Entity;

// The battle's referee and the enemy commander's service desk: it measures both armies, tells
// how healthy a statue is, carries out the commander's orders, heals a statue for a booster
// and reports the end of the battle. It acts only through the battle around it.
class ILevelManager {
public:
    virtual ~ILevelManager() = default;

    // The level being played, from 1.
    virtual std::int32_t CurrentLevel() const = 0;
    // The enemy plan of `level`; 0 means the current level. Throws game::ConfigError when the
    // strategy document has none for it.
    virtual const EnemyStrategy& GetEnemyStrategy(std::int32_t level) const = 0;
    // As computed by the last UpdateProcess.
    virtual MatchPoint GetMatchPoint() const = 0;
    // Current over maximum health of the side's first statue in the world; 0 without one.
    virtual float GetStatuePercentHealth(FactionType factionType) const = 0;
    // Once per battle step, before the activities.
    virtual void UpdateProcess() = 0;
    // Buys one Enemy unit; false when it could not be bought.
    virtual bool CreateNewEnemy(EntityType type) = 0;
    // A unit made at once for `faction`, at `position` (battle view) or, without one, at the
    // side's spawn point; null when none may be made (a full ally army). The unit belongs to
    // the battle: use the result at once, never keep it.
    virtual Entity* CreateInstantNewSoldier(EntityType entityType, FactionType faction,
                                            std::optional<platform::Vector3> position) = 0;
    virtual void ShowReinforcementsDialog() = 0;
    // One free Enemy unit `delay` seconds from now.
    virtual void CreateReinforcement(EntityType type, float delay) = 0;
    // One unit of a defence-mode wave `delay` seconds from now; it counts for the commander.
    virtual void CreateEnemyDefenseMode(EntityType type, float delay) = 0;
    // An enemy soldier of this kind was just killed.
    virtual void RemoveEnemy(EntityType type) = 0;
    // The Enemy side's command.
    virtual void EnemyRetreat() = 0;
    virtual void EnemyDefense() = 0;
    virtual void EnemyAttack() = 0;
    virtual void CreateBoss(FactionType factionType) = 0;
    // Heals the side's statue by `amount` percent of its maximum health.
    virtual void GiveStatueHealth(FactionType factionType, std::int32_t amount) = 0;
    // The end of the battle; only the first report of a battle counts.
    virtual void LevelCompleted(bool win) = 0;
};

}  // namespace engine
