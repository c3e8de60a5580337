#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The one order a side's whole army obeys.
enum class ControlCommand : std::int32_t {
    Retreat = 0,
    Defense = 1,
    Attack = 2,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(ControlCommand value);

}  // namespace engine
