#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// One kind of unit upgrade. Not to be confused with IDBooster: both write "speed_attack"
// etc. in their own documents with different values.
enum class IDSkill : std::int32_t {
    Unknown = 0,
    Health = 1,
    Gold = 2,
    Damage = 3,
    Defense = 4,
    Bag = 5,
    SpeedAttack = 6,
    SpeedMove = 7,
    Minion = 8,
};

// The member name. Throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(IDSkill value);
// The text of skill documents ("speed_move"); a text outside the table reads as Unknown.
IDSkill ParseIDSkill(std::string_view text);
// The text of skill documents; throws std::invalid_argument for Unknown, which has none.
std::string_view ToConfigText(IDSkill value);

}  // namespace engine
