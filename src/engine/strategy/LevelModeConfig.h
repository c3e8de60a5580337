#pragma once

#include <cstdint>
#include <vector>

#include "vocabulary/LevelMode.h"

namespace game {
class ConfigDocument;
}

namespace engine {

// Which levels are played in which mode; a level in no list is a Dual.
class LevelModeConfig final {
public:
    LevelModeConfig(std::vector<std::int32_t> defense, std::vector<std::int32_t> boss, std::vector<std::int32_t> time);

    // Reads {"level_mode": {"defense": [...], "boss": [...], "time": [...]}}. Throws
    // game::ConfigError naming the document and the place of what is wrong.
    static LevelModeConfig Parse(const game::ConfigDocument& document);

    const std::vector<std::int32_t>& Defense() const { return defense_; }
    const std::vector<std::int32_t>& Boss() const { return boss_; }
    const std::vector<std::int32_t>& Time() const { return time_; }

    // A level in several lists takes the first of Defense, Boss, Time.
    LevelMode GetLevelMode(std::int32_t level) const;

private:
    std::vector<std::int32_t> defense_;
    std::vector<std::int32_t> boss_;
    std::vector<std::int32_t> time_;
};

}  // namespace engine
