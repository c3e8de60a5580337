#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What an archer tower is doing.
enum class TowerState : std::int32_t {
    Idle = 0,
    Retreat = 1,
    Defense = 2,
    Fight = 3,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(TowerState value);

}  // namespace engine
