#include "engine/strategy/EnemyConfig.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/strategy/LevelDocumentReader.h"
#include "game/services/ConfigDocument.h"
#include "game/services/ConfigError.h"
#include "game/services/ConfigKey.h"

namespace engine {

EnemyConfig::EnemyConfig(std::vector<EnemyStrategy> levels) : levels_(std::move(levels)) {}

EnemyConfig EnemyConfig::Parse(const game::ConfigDocument& document) {
    const LevelDocumentReader reader(document.key());
    const rapidjson::Value& levels = reader.Array(reader.Member(document.root(), "", "levels"), "levels");
    std::vector<EnemyStrategy> strategies;
    strategies.reserve(levels.Size());
    for (rapidjson::SizeType i = 0; i < levels.Size(); ++i) {
        const std::string path = fmt::format("levels[{}]", i);
        const rapidjson::Value& level = reader.Object(levels[i], path);
        // Read member by member so that the first bad member is the one reported.
        const std::int32_t number = reader.Int(level, path, "level");
        std::string mode = reader.String(level, path, "mode");
        std::vector<std::int32_t> soldiers = reader.IntArray(level, path, "soldiers");
        std::vector<std::int32_t> skills = reader.IntArray(level, path, "skills");
        std::vector<std::int32_t> reinforcements = reader.IntArray(level, path, "reinforcements");
        const std::int32_t attackTime = reader.Int(level, path, "attack_time");
        const float attackDelay = reader.Float(level, path, "attack_delay");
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
