#pragma once

#include <cstdint>
#include <vector>

#include "engine/world/Entity.h"
#include "vocabulary/EntityType.h"

namespace platform {
class TaskBinder;
}

namespace engine {

class EnemyStrategy;
class IControlManager;
class ILevelManager;

// The computer side's commander: an entity of the battle template that buys, reinforces and
// commands the enemy's army, and counts the enemy units it has brought onto the field. The
// level manager keeps those counts up to date through AddSoldier and RemoveSoldier.
//
// Counts and the strategy's arrays use the kind index: 0 Miner, 1 Sword, 2 Archer, 3 Spear,
// 4 Wizard, 5 Giant, 6 Minion, 7 MinerEnemy, 8 SwordEnemy, 9 ArcherEnemy, 10 SpearEnemy,
// 11 WizardEnemy, 12 GiantEnemy.
//
// Its behaviour-tree tasks act through the world's level manager and read the two sides'
// commands from the world's control managers; a task that needs one of them throws
// std::logic_error when the world lacks it or the commander has not joined a world.
class EnemyControl : public Entity {
    ENGINE_ENTITY_CLASS(EnemyControl, Entity)

public:
    static constexpr std::int32_t KindIndexCount = 13;

    // Throws std::out_of_range naming an index outside 0 to 12.
    static EntityType ConvertToEntityType(std::int32_t index);
    // Throws std::invalid_argument naming a kind without an index.
    static std::int32_t ConvertToIndex(EntityType kind);

    // An enemy unit of this kind came onto the field (a purchase or a defence-mode wave).
    // Bosses are not counted; enemy twins count as their ally kind.
    virtual void AddSoldier(EntityType kind);
    // An enemy soldier of this kind was killed; also for units that were never counted up, so
    // a count may fall below zero. The boss's death is the player's victory. Enemy miners and
    // minions are counted down under their own index.
    virtual void RemoveSoldier(EntityType kind);

    // Tasks of every commander. The player's side is Ally.
    bool IsEnemyAttack() const;
    bool IsAttack() const;
    bool IsDefense() const;
    bool IsRetreat() const;
    void Attack();
    void Defense();
    void Retreat();

    // The strategy's "soldiers".
    const std::vector<std::int32_t>& MaxSoldiers() const { return maxSoldiers_; }
    // Per kind index, the units counted on the field; at least one longer than MaxSoldiers.
    const std::vector<std::int32_t>& CurrentSoldier() const { return currentSoldier_; }
    bool IsReadyToCreateNewEntity() const { return isReadyToCreateNewEntity_; }
    // At levels above it the enemy plays its easier variant (lottery purchases, thinner waves).
    std::int32_t LowLevel() const { return lowLevel_; }
    // True once the commander has joined a world and read its strategy.
    bool IsSetUp() const { return levelManager_ != nullptr; }

    void RegisterTasks(platform::TaskBinder& binder) override;

protected:
    // The part of the set-up both commanders share: the low-level bound, the level manager
    // and the current level's "soldiers" with zeroed counts. Throws std::logic_error outside
    // a world or in a world without a level manager, and the strategy and service errors.
    const EnemyStrategy& SetUpCommon();
    // Throw std::logic_error before the set-up.
    ILevelManager& Level() const;
    std::int32_t CurrentLevel() const;
    void SetReadyToCreateNewEntity(bool ready) { isReadyToCreateNewEntity_ = ready; }
    // Makes SetUp run each time the commander joins a world. Throws std::logic_error when
    // the object has no Updater.
    void SetUpOnJoin();
    // What joining a world sets up; here only the shared part.
    virtual void SetUp() { SetUpCommon(); }

private:
    // Throws std::logic_error when the world lacks it.
    IControlManager& AllyCommand() const;
    IControlManager& EnemyCommand() const;
    std::int32_t& CountAt(std::int32_t index);

    std::vector<std::int32_t> maxSoldiers_{};
    std::vector<std::int32_t> currentSoldier_{};
    ILevelManager* levelManager_ = nullptr;
    bool isReadyToCreateNewEntity_ = false;
    std::int32_t lowLevel_ = 0;
};

}  // namespace engine
