/*
 * Parses the skills document into a lookup from unit kind to its upgrades. Load fetches the text
 * and passes it to Parse, which reads the entries into a list that the constructor then indexes by
 * kind. Find and Get query that index and differ only in how they answer for a kind without an
 * entry.
 */
#include "engine/strategy/SkillConfig.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/strategy/ConfigNode.h"
#include "services/ConfigDocument.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"

namespace engine {

// When a kind occurs twice, the later entry replaces the earlier one. The type is copied out
// before the entry is moved from.
SkillConfig::SkillConfig(std::vector<EntitySkill> entities) {
    for (EntitySkill& entity : entities) {
        const EntityType type = entity.Type();
        entitySkills_.insert_or_assign(type, std::move(entity));
    }
}

SkillConfig SkillConfig::Parse(std::string_view text) {
    const game::ConfigDocument document(std::string(game::ConfigKey::EntitySkills), text);
    std::vector<EntitySkill> entities;
    for (const ConfigNode& entity : document.Root().Member("entities").Elements()) {
        entities.push_back(EntitySkill::Read(entity));
    }
    return SkillConfig(std::move(entities));
}

SkillConfig SkillConfig::Load(const game::ConfigManager& config) {
    return Parse(config.GetString(game::ConfigKey::EntitySkills));
}

// The pointer leads into this object's own map, so it must not be kept beyond the life of the
// config.
const EntitySkill* SkillConfig::Find(EntityType type) const {
    const auto it = entitySkills_.find(type);
    return it != entitySkills_.end() ? &it->second : nullptr;
}

const EntitySkill& SkillConfig::Get(EntityType type) const {
    if (const EntitySkill* entity = Find(type)) return *entity;
    throw game::ConfigError(fmt::format("Configuration document \"{}\" has no upgrades for the kind {}",
                                        game::ConfigKey::EntitySkills, ToString(type)));
}

}  // namespace engine
