/*
 * Turns the enemy-strategy document into one EnemyStrategy per level and serves them by level
 * number. Parse walks the "levels" array in document order, reads the members of each entry under
 * range limits and hands the finished vector to the constructor. StrategyOf then looks up by
 * position, so the array has to start with level 1 and continue without gaps.
 */
#include "engine/strategy/EnemyConfig.h"

#include <array>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigRanges.h"
#include "services/DefaultLevelStoreManager.h"
#include "vocabulary/LevelMode.h"

namespace engine {

namespace {

constexpr std::array kModes{LevelMode::Dual, LevelMode::Defense, LevelMode::Boss, LevelMode::Time};

// Returns the text itself, not the enum value, once it equals the ToString form of a mode in
// kModes. A new mode has to be added to that array before a document can use it.
std::string ReadMode(const ConfigNode& node) {
    std::string mode = node.AsString();
    for (const LevelMode known : kModes) {
        if (ToString(known) == mode) return mode;
    }
    // Builds the quoted, comma-separated list of accepted names for the message. Fail has to end
    // the function by throwing, as no value is returned after it.
    std::string names;
    for (const LevelMode known : kModes) names += fmt::format("{}\"{}\"", names.empty() ? "" : ", ", ToString(known));
    node.Fail(fmt::format("names no level mode: \"{}\" (one of {})", mode, names));
}

}  // namespace

EnemyConfig::EnemyConfig(std::vector<EnemyStrategy> levels) : levels_(std::move(levels)) {}

EnemyConfig EnemyConfig::Parse(const game::ConfigDocument& document) {
    const std::vector<ConfigNode> levels = document.Root().Member("levels").Elements();
    std::vector<EnemyStrategy> strategies;
    strategies.reserve(levels.size());
    for (const ConfigNode& level : levels) {
        // Read member by member so that the first bad member is the one reported.
        const std::int32_t number = level.GetInt("level", 1, game::DefaultLevelStoreManager::kMaxLevel);
        std::string mode = ReadMode(level.Member("mode"));
        std::vector<std::int32_t> soldiers = level.GetIntArray("soldiers", 0, game::ConfigRanges::MaxCount);
        std::vector<std::int32_t> skills = level.GetIntArray("skills", 0, game::ConfigRanges::MaxCount);
        std::vector<std::int32_t> reinforcements = level.GetIntArray("reinforcements", 0, game::ConfigRanges::MaxCount);
        const std::int32_t attackTime = level.GetInt("attack_time", 0, game::ConfigRanges::MaxCount);
        const float attackDelay = level.GetFloat("attack_delay", 0.0f, game::ConfigRanges::MaxSeconds);
        strategies.emplace_back(number, std::move(mode), std::move(soldiers), std::move(skills),
                                std::move(reinforcements), attackTime, attackDelay);
    }
    return EnemyConfig(std::move(strategies));
}

const EnemyStrategy& EnemyConfig::StrategyOf(std::int32_t level) const {
    // Testing for less than 1 first keeps a negative level from becoming a huge unsigned number in
    // the cast. With 20 entries, levels 1 to 20 pass, while 0 and 21 throw.
    if (level < 1 || static_cast<std::size_t>(level) > levels_.size()) {
        throw game::ConfigError(fmt::format("Configuration document \"{}\" has no strategy for level {}: its \"levels\" "
                                            "holds {} levels, one for each level from 1",
                                            game::ConfigKey::EnemyStratergy, level, levels_.size()));
    }
    return levels_[static_cast<std::size_t>(level - 1)];
}

}  // namespace engine
