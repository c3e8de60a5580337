#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// The side an entity fights on.
enum class FactionType : std::int32_t {
    Unknown = 0,
    Ally = 1,
    Enemy = 2,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(FactionType value);

}  // namespace engine
