#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/manager/ILevelManager.h"

namespace engine::test {

// A level manager that does nothing, for tests that only care about a few of its operations:
// derive from it and override those. It has no enemy strategies.
class LevelManagerDouble : public ILevelManager {
public:
    std::int32_t CurrentLevel() const override { return 1; }
    const EnemyStrategy& GetEnemyStrategy(std::int32_t level) const override {
        throw std::logic_error("LevelManagerDouble has no strategy for level " + std::to_string(level));
    }
    MatchPoint GetMatchPoint() const override { return {}; }
    float GetStatuePercentHealth(FactionType) const override { return 0.0f; }
    void UpdateProcess() override {}
    bool CreateNewEnemy(EntityType) override { return false; }
    Entity* CreateInstantNewSoldier(EntityType, FactionType, std::optional<platform::Vector3>) override {
        return nullptr;
    }
    void ShowReinforcementsDialog() override {}
    void CreateReinforcement(EntityType, float) override {}
    void CreateEnemyDefenseMode(EntityType, float) override {}
    void RemoveEnemy(EntityType) override {}
    void EnemyRetreat() override {}
    void EnemyDefense() override {}
    void EnemyAttack() override {}
    void CreateBoss(FactionType) override {}
    void GiveStatueHealth(FactionType, std::int32_t) override {}
    void LevelCompleted(bool) override {}
};

}  // namespace engine::test
