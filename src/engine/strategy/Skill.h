#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/strategy/ElementSkill.h"
#include "engine/strategy/ConfigNode.h"

namespace engine {

// One upgrade of a unit kind: what the upgrade dialog shows and what each level bought does.
struct Skill final {
    std::string Name;
    std::string Description;
    // Coins per level.
    std::int32_t Price = 0;
    // The highest level the player can buy.
    std::int32_t Max = 0;
    std::vector<ElementSkill> Elements;

    // Reads {"name", "description", "price", "max", "elements"}; all are required.
    static Skill Read(const ConfigNode& node);
};

}  // namespace engine
