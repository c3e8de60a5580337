/*
 * Reads the booster document into a map keyed by booster kind and answers lookups from it. Load
 * fetches the text and hands it to Parse, which builds one EntityBooster per element of the
 * "boosters" array.
 */
#include "engine/strategy/BoosterConfig.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"

namespace engine {

BoosterConfig::BoosterConfig(std::vector<EntityBooster> boosters) {
    for (EntityBooster& booster : boosters) {
        const BoosterType type = booster.Type();
        entityBoosters_.insert_or_assign(type, std::move(booster));
    }
}

BoosterConfig BoosterConfig::Parse(std::string_view text) {
    const game::ConfigDocument document(std::string(game::ConfigKey::EntityBooster), text);
    std::vector<EntityBooster> boosters;
    // The nodes point into the local document, which is gone after the return, so nothing built
    // here may hold on to a node.
    for (const ConfigNode& booster : document.Root().Member("boosters").Elements()) {
        boosters.push_back(EntityBooster::Read(booster));
    }
    return BoosterConfig(std::move(boosters));
}

BoosterConfig BoosterConfig::Load(const game::ConfigManager& config) {
    return Parse(config.GetString(game::ConfigKey::EntityBooster));
}

// The reference points into this object's map and is valid only as long as the configuration
// lives.
const EntityBooster& BoosterConfig::Get(BoosterType type) const {
    const auto it = entityBoosters_.find(type);
    if (it == entityBoosters_.end()) {
        throw game::ConfigError(fmt::format("Configuration document \"{}\" has no booster of the kind {}",
                                            game::ConfigKey::EntityBooster, ToString(type)));
    }
    return it->second;
}

}  // namespace engine
