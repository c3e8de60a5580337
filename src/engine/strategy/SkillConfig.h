#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/strategy/EntitySkill.h"

namespace game {
class ConfigManager;
}

namespace engine {

// The "entity_skills" document: the upgrades of every kind that can be upgraded.
class SkillConfig final {
public:
    // A later entry of the same kind replaces an earlier one.
    explicit SkillConfig(std::vector<EntitySkill> entities);

    // Throws game::ConfigError naming the document and the member for text that is not
    // JSON, lacks a member, has one of the wrong type, or names a kind that cannot be upgraded.
    static SkillConfig Parse(std::string_view text);
    static SkillConfig Load(const game::ConfigManager& config);

    const std::map<EntityType, EntitySkill>& EntitySkills() const { return entitySkills_; }
    // Null when the document has no entry for the kind.
    const EntitySkill* Find(EntityType type) const;
    // Throws game::ConfigError when the document has no entry for the kind.
    const EntitySkill& Get(EntityType type) const;

private:
    std::map<EntityType, EntitySkill> entitySkills_;
};

}  // namespace engine
