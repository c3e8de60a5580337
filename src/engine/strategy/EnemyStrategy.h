#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// One level's enemy plan, as the "enemy_strategy" document writes it. Arrays are indexed by
// the enemy commander's kind index (0 Miner, 1 Sword, ... 7 MinerEnemy, ... 12 GiantEnemy).
class EnemyStrategy final {
public:
    EnemyStrategy(std::int32_t level, std::string mode, std::vector<std::int32_t> soldiers,
                  std::vector<std::int32_t> skills, std::vector<std::int32_t> reinforcements,
                  std::int32_t attackTime, float attackDelay);

    // As written in the document; the level manager finds strategies by position, not by this.
    std::int32_t Level() const { return level_; }
    // Informational only.
    const std::string& Mode() const { return mode_; }
    // Per kind: how many the enemy may have at once (Dual) or sends per wave (Defense).
    const std::vector<std::int32_t>& Soldiers() const { return soldiers_; }
    // The enemy's upgrade points per kind.
    const std::vector<std::int32_t>& Skills() const { return skills_; }
    // Per kind: how many arrive as reinforcements.
    const std::vector<std::int32_t>& Reinforcements() const { return reinforcements_; }
    // Number of waves in the Defense mode.
    std::int32_t AttackTime() const { return attackTime_; }
    // Seconds between waves in the Defense mode.
    float AttackDelay() const { return attackDelay_; }

private:
    std::int32_t level_ = 0;
    std::string mode_;
    std::vector<std::int32_t> soldiers_;
    std::vector<std::int32_t> skills_;
    std::vector<std::int32_t> reinforcements_;
    std::int32_t attackTime_ = 0;
    float attackDelay_ = 0.0f;
};

}  // namespace engine
