#pragma once

#include <cstdint>
#include <optional>

#include "engine/manager/ILevelManager.h"
#include "engine/manager/LevelCallback.h"
#include "engine/manager/MatchPoint.h"
#include "engine/strategy/EnemyConfig.h"

namespace engine {

class EnemyControl;
class IEntityManager;

// The level manager of a battle. Every effect goes through the LevelCallback record; the
// enemy's counts go to the first enemy commander in the world, when there is one.
class DefaultLevelManager final : public ILevelManager {
public:
    // Reads the "enemy_strategy" document from the world's configuration service and throws
    // its errors (game::ConfigError for a missing or malformed document, std::logic_error
    // when the world has no configuration service). `entityManager` must outlive the level
    // manager.
    DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback, std::int32_t level);
    // With the strategies already read.
    DefaultLevelManager(IEntityManager& entityManager, LevelCallback levelCallback, std::int32_t level,
                        EnemyConfig enemyConfig);
    DefaultLevelManager(const DefaultLevelManager&) = delete;
    DefaultLevelManager& operator=(const DefaultLevelManager&) = delete;

    std::int32_t CurrentLevel() const override { return currentLevel_; }
    const EnemyStrategy& GetEnemyStrategy(std::int32_t level) const override;
    MatchPoint GetMatchPoint() const override { return matchPoint_; }
    float GetStatuePercentHealth(FactionType factionType) const override;
    // Sums the points of the living point components: Ally ones to AllyPoints, all others
    // to EnemyPoints.
    void UpdateProcess() override;
    bool CreateNewEnemy(EntityType type) override;
    Entity* CreateInstantNewSoldier(EntityType entityType, FactionType faction,
                                    std::optional<platform::Vector3> position) override;
    void ShowReinforcementsDialog() override;
    void CreateReinforcement(EntityType type, float delay) override;
    void CreateEnemyDefenseMode(EntityType type, float delay) override;
    void RemoveEnemy(EntityType type) override;
    void EnemyRetreat() override;
    void EnemyDefense() override;
    void EnemyAttack() override;
    void CreateBoss(FactionType factionType) override;
    void GiveStatueHealth(FactionType factionType, std::int32_t amount) override;
    void LevelCompleted(bool win) override;

    IEntityManager& EntityManager() const { return *entityManager_; }

private:
    EnemyControl* FirstEnemyControl() const;

    IEntityManager* entityManager_;
    MatchPoint matchPoint_{};
    LevelCallback levelCallback_;
    std::int32_t currentLevel_ = 0;
    EnemyConfig enemyConfig_;
    // A battle can end more than once (the boss's death is reported twice); the first counts.
    bool levelCompleted_ = false;
};

}  // namespace engine
