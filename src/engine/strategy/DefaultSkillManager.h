#pragma once

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "engine/strategy/ISkillManager.h"
#include "engine/strategy/SkillConfig.h"
#include "vocabulary/IDSkill.h"

namespace game {
class ConfigManager;
class UpgradeManager;
}  // namespace game

namespace engine {

class IEntityManager;

class DefaultSkillManager final : public ISkillManager {
public:
    // One effect at one level for one receiving kind.
    struct SkillElement {
        IDSkill Id = IDSkill::Unknown;
        // The level L.
        std::int32_t Value = 0;
        // The strength per level A.
        std::int32_t Amount = 0;
    };
    // Keyed by the kind that receives the elements, which is not always the kind owning the skill.
    using SkillList = std::map<EntityType, std::vector<SkillElement>>;

    // The kinds that the enemy strategies' skill points are indexed by: 0 Miner ... 6 Statue,
    // 7 MinerEnemy ... 12 GiantEnemy.
    static constexpr std::int32_t StrategyKindCount = 13;
    // Throws std::out_of_range for an index outside 0 to 12.
    static EntityType StrategyKind(std::int32_t index);

    // The upgrade dialog's manager: it only reads the skills document from `config`
    // (game::ConfigError when it is malformed).
    explicit DefaultSkillManager(const game::ConfigManager& config);
    // The battle's manager: both sides' lists are built here, once, from the world's
    // configuration, the current level's enemy strategy (through the world's level manager)
    // and the world's upgrade store. Throws
    // game::ConfigError when the document lacks a kind asked for, has an element without "id"
    // or "target", or gives an upgraded ally kind more than four skills; std::logic_error
    // without a level manager.
    explicit DefaultSkillManager(IEntityManager& entityManager);

    const EntitySkill& GetEntitySkill(EntityType type) const override;
    void ApplyEnemySkill(Entity& entity) override;
    void ApplyAllySkill(Entity& entity) override;
    std::int32_t GetTotalSkill(const Entity& entity, FactionType factionType) const override;

    const SkillList& EnemySkillList() const { return enemySkillList_; }
    const SkillList& AllySkillList() const { return allySkillList_; }
    const SkillConfig& Config() const { return skillConfig_; }

private:
    void SetUpEnemySkillListForCurrentLevel(IEntityManager& entityManager);
    void SetUpAllySkillListForCurrentLevel(const game::UpgradeManager& upgrades);
    // Appends one record per element of `skill` at `level`, keyed by each element's target.
    void AddSkill(SkillList& list, EntityType owner, std::size_t slot, const Skill& skill, std::int32_t level);
    const EntitySkill& EntryFor(EntityType type, std::string_view askedBy) const;

    static void ApplySkillList(Entity& entity, const SkillList& list);
    static void UpgradeHealth(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeGold(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeDamage(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeDefense(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeBag(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeSpeedAttack(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeSpeedMove(Entity& entity, std::int32_t value, std::int32_t amount);
    static void UpgradeMinion(Entity& entity, std::int32_t value, std::int32_t amount);

    SkillList enemySkillList_;
    SkillList allySkillList_;
    SkillConfig skillConfig_;
};

}  // namespace engine
