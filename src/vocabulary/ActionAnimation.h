#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// A named action of a unit's skeletal animation; every member but None is played under its own name.
enum class ActionAnimation : std::int32_t {
    None = 0,
    Die = 1,
    Die1 = 2,
    Die2 = 3,
    Die3 = 4,
    Fall = 5,
    Idle = 6,
    Idle2 = 7,
    Walk = 8,
    Run = 9,
    Move_slowly = 10,
    Working = 11,
    Aim1 = 12,
    Aim2 = 13,
    Shot = 14,
    Defend = 15,
    Ready = 16,
    Jump_slash = 17,
    Push_up = 18,
    Slash = 19,
    Stab = 20,
    Stab2 = 21,
    Attack1 = 22,
    Attack2 = 23,
    Attack3 = 24,
    Magic = 25,
    Magic2 = 26,
    Healing = 27,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(ActionAnimation value);

}  // namespace engine
