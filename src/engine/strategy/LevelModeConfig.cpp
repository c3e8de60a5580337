/*
 * Sorts levels into play modes from three lists of level numbers. Parse reads the lists from the
 * document and GetLevelMode searches them in a fixed order on each call, so nothing is cached or
 * merged.
 */
#include "engine/strategy/LevelModeConfig.h"

#include <algorithm>
#include <utility>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/DefaultLevelStoreManager.h"

namespace engine {

namespace {

bool Lists(const std::vector<std::int32_t>& levels, std::int32_t level) {
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

}  // namespace

LevelModeConfig::LevelModeConfig(std::vector<std::int32_t> defense, std::vector<std::int32_t> boss,
                                 std::vector<std::int32_t> time)
    : defense_(std::move(defense)), boss_(std::move(boss)), time_(std::move(time)) {}

LevelModeConfig LevelModeConfig::Parse(const game::ConfigDocument& document) {
    const ConfigNode modes = document.Root().Member("level_mode");
    // The bounds 1 and kMaxLevel are passed for all three lists; the constructor itself checks
    // nothing, so lists handed to it directly are taken as they are.
    std::vector<std::int32_t> defense = modes.GetIntArray("defense", 1, game::DefaultLevelStoreManager::kMaxLevel);
    std::vector<std::int32_t> boss = modes.GetIntArray("boss", 1, game::DefaultLevelStoreManager::kMaxLevel);
    std::vector<std::int32_t> time = modes.GetIntArray("time", 1, game::DefaultLevelStoreManager::kMaxLevel);
    return LevelModeConfig(std::move(defense), std::move(boss), std::move(time));
}

// The order of the tests is the precedence: a level listed under both boss and time is a Boss
// level. An unlisted number, even one outside the level range, yields Dual rather than an error.
LevelMode LevelModeConfig::GetLevelMode(std::int32_t level) const {
    if (Lists(defense_, level)) return LevelMode::Defense;
    if (Lists(boss_, level)) return LevelMode::Boss;
    if (Lists(time_, level)) return LevelMode::Time;
    return LevelMode::Dual;
}

}  // namespace engine
