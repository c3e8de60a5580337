#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/strategy/Skill.h"
#include "vocabulary/EntityType.h"
#include "engine/strategy/ConfigNode.h"

namespace engine {

// A unit kind's upgrades; their positions 0 to 3 are the kind's four upgrade slots.
class EntitySkill final {
public:
    // `type` is one of the kinds that can be upgraded ("Sword", "ArcherTowerEnemy", ...);
    // std::invalid_argument for any other text, "MinerEnemy" included.
    EntitySkill(std::string_view type, std::vector<Skill> skills);

    // Reads {"type", "skills"}; both are required.
    static EntitySkill Read(const ConfigNode& node);

    // The kind of an upgradable kind's text; empty for any other.
    static std::optional<EntityType> KindOf(std::string_view type);

    EntityType Type() const { return type_; }
    const std::vector<Skill>& Skills() const { return skills_; }

private:
    EntityType type_;
    std::vector<Skill> skills_;
};

}  // namespace engine
