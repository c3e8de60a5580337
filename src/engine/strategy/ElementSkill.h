#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "vocabulary/EntityType.h"
#include "engine/strategy/ConfigNode.h"

namespace engine {

// One effect of one upgrade level, as the skills document writes it. The texts are kept as
// written and interpreted when a battle builds its upgrade lists; an absent one fails there.
struct ElementSkill final {
    // The effect ("speed_move"); see ParseIDSkill.
    std::optional<std::string> Id;
    // The kind that receives the effect; see TargetType.
    std::optional<std::string> Target;
    // Strength per level.
    std::int32_t Amount = 0;

    // Reads {"id", "target", "amount"}; a missing amount reads as 0.
    static ElementSkill Read(const ConfigNode& node);

    // The kind a skill target text names; empty for any other text, which stands for the
    // kind the skill belongs to.
    static std::optional<EntityType> TargetType(std::string_view text);
};

}  // namespace engine
