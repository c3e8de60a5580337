#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The kind of a weapon, given to it when it is made.
enum class WeaponType : std::int32_t {
    Melee = 0,
    Arrow = 1,
    Magic = 2,
    Healer = 3,
    Spawn = 4,
    Ray = 5,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(WeaponType value);

}  // namespace engine
