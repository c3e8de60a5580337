#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What a soldier is doing; its behaviour drives it.
enum class SoldierState : std::int32_t {
    Idle = 0,
    Retreat = 1,
    Defense = 2,
    Attack = 3,
    Prepair = 4,
    Fight = 5,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(SoldierState value);

}  // namespace engine
