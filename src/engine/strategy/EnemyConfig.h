#pragma once

#include <cstdint>
#include <vector>

#include "engine/strategy/EnemyStrategy.h"

namespace game {
class ConfigDocument;
}

namespace engine {

// The enemy strategy of every level; element n - 1 belongs to level n.
class EnemyConfig final {
public:
    explicit EnemyConfig(std::vector<EnemyStrategy> levels);

    // Reads {"levels": [{"level", "mode", "soldiers", "skills", "reinforcements",
    // "attack_time", "attack_delay"}, ...]}. Throws game::ConfigError naming the document and
    // the place of what is missing or of the wrong type (levels[4].attack_delay).
    static EnemyConfig Parse(const game::ConfigDocument& document);

    const std::vector<EnemyStrategy>& LevelEnenyStrategys() const { return levels_; }

    // The strategy of `level` (from 1). Throws game::ConfigError when the document has no
    // strategy for it.
    const EnemyStrategy& StrategyOf(std::int32_t level) const;

private:
    std::vector<EnemyStrategy> levels_;
};

}  // namespace engine
