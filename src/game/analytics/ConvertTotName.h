#pragma once

#include <cstdint>
#include <string_view>

#include "vocabulary/BoosterType.h"
#include "vocabulary/EntityType.h"

namespace game {

// The names boosters and upgrade slots carry in analytics and conversion reports. The enemy
// kinds share their ally kind's names.
class ConvertTotName final {
public:
    ConvertTotName() = delete;

    // Throws std::invalid_argument for a value outside the eight kinds.
    static std::string_view ConvertToBoosterName(engine::BoosterType boosterType);
    // Throws std::invalid_argument for a kind without upgrades or a slot it does not have.
    static std::string_view ConvertToUpgradeName(engine::EntityType entityType, std::int32_t slot);
    // The number of upgrade slots a kind has (0 for a kind without upgrades).
    static std::int32_t SlotCount(engine::EntityType entityType);
};

}  // namespace game
