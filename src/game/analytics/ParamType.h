/*
 * Tells text parameter values from whole-number ones, stored as 32 bits.
 */
#pragma once

#include <cstdint>

namespace game {

enum class ParamType : std::int32_t {
    String = 0,
    Integer = 1,
};

}  // namespace game
