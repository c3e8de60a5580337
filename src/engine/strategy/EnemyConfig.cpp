#include "engine/strategy/EnemyConfig.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"

namespace engine {

EnemyConfig::EnemyConfig(std::vector<EnemyStrategy> levels) : levels_(std::move(levels)) {}

EnemyConfig EnemyConfig::Parse(const game::ConfigDocument& document) {
    const std::vector<ConfigNode> levels = ConfigNode::Root(document).Member("levels").Elements();
    std::vector<EnemyStrategy> strategies;
    strategies.reserve(levels.size());
    for (const ConfigNode& level : levels) {
        // Read member by member so that the first bad member is the one reported.
        const std::int32_t number = level.GetInt("level");
        std::string mode = level.GetString("mode");
        std::vector<std::int32_t> soldiers = level.GetIntArray("soldiers");
        std::vector<std::int32_t> skills = level.GetIntArray("skills");
        std::vector<std::int32_t> reinforcements = level.GetIntArray("reinforcements");
        const std::int32_t attackTime = level.GetInt("attack_time");
        const float attackDelay = level.GetFloat("attack_delay");
        strategies.emplace_back(number, std::move(mode), std::move(soldiers), std::move(skills),
                                std::move(reinforcements), attackTime, attackDelay);
    }
    return EnemyConfig(std::move(strategies));
}

const EnemyStrategy& EnemyConfig::StrategyOf(std::int32_t level) const {
    if (level < 1 || static_cast<std::size_t>(level) > levels_.size()) {
        throw game::ConfigError(fmt::format("Configuration document \"{}\" has no strategy for level {}: its \"levels\" "
                                            "holds {} levels, one for each level from 1",
                                            game::ConfigKey::EnemyStratergy, level, levels_.size()));
    }
    return levels_[static_cast<std::size_t>(level - 1)];
}

}  // namespace engine
