#include "engine/strategy/LevelModeConfig.h"

#include <algorithm>
#include <utility>

#include "engine/strategy/LevelDocumentReader.h"
#include "game/services/ConfigDocument.h"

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
    const LevelDocumentReader reader(document.key());
    const rapidjson::Value& modes = reader.Object(reader.Member(document.root(), "", "level_mode"), "level_mode");
    std::vector<std::int32_t> defense = reader.IntArray(modes, "level_mode", "defense");
    std::vector<std::int32_t> boss = reader.IntArray(modes, "level_mode", "boss");
    std::vector<std::int32_t> time = reader.IntArray(modes, "level_mode", "time");
    return LevelModeConfig(std::move(defense), std::move(boss), std::move(time));
}

LevelMode LevelModeConfig::GetLevelMode(std::int32_t level) const {
    if (Lists(defense_, level)) return LevelMode::Defense;
    if (Lists(boss_, level)) return LevelMode::Boss;
    if (Lists(time_, level)) return LevelMode::Time;
    return LevelMode::Dual;
}

}  // namespace engine
