#pragma once

#include <cstdint>

#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"

namespace engine {

class Entity;
class EntitySkill;

// The unit upgrades applied to a battle's units: the player's bought levels for the ally,
// the level's skill points for the enemy.
class ISkillManager {
public:
    virtual ~ISkillManager() = default;

    // The kind's entry of the skills document; throws game::ConfigError when it has none.
    virtual const EntitySkill& GetEntitySkill(EntityType type) const = 0;
    // Apply the side's upgrades for the entity's kind, once, as the unit is created.
    virtual void ApplyEnemySkill(Entity& entity) = 0;
    virtual void ApplyAllySkill(Entity& entity) = 0;
    // The sum of the levels the entity's kind receives on that side (Ally, or any other
    // faction for the enemy); 0 when it receives none.
    virtual std::int32_t GetTotalSkill(const Entity& entity, FactionType factionType) const = 0;
};

}  // namespace engine
