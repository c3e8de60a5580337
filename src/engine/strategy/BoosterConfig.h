#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/strategy/EntityBooster.h"

namespace game {
class ConfigManager;
}

namespace engine {

// The "entity_booster" document: every booster kind with its shop texts, price and effects.
class BoosterConfig final {
public:
    // A later booster of the same kind replaces an earlier one.
    explicit BoosterConfig(std::vector<EntityBooster> boosters);

    // Throws game::ConfigError naming the document and the member for text that is not
    // JSON, lacks a member, has one of the wrong type, or names no booster kind.
    static BoosterConfig Parse(std::string_view text);
    // The document as the configuration manager serves it.
    static BoosterConfig Load(const game::ConfigManager& config);

    const std::map<BoosterType, EntityBooster>& EntityBoosters() const { return entityBoosters_; }
    // Throws game::ConfigError when the document has no booster of that kind.
    const EntityBooster& Get(BoosterType type) const;

private:
    std::map<BoosterType, EntityBooster> entityBoosters_;
};

}  // namespace engine
