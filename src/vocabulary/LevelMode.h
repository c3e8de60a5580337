#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// How a level is played.
enum class LevelMode : std::int32_t {
    Dual = 0,
    Defense = 1,
    Boss = 2,
    Time = 3,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(LevelMode value);

}  // namespace engine
