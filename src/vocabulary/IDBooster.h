#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// One effect that a booster switches on for an entity kind. Not to be confused with IDSkill:
// both write "speed_attack" etc. in their own documents with different values.
enum class IDBooster : std::int32_t {
    Unknown = 0,
    SpeedDig = 1,
    SpeedAttack = 2,
    Provider = 3,
    Defense = 4,
    Damage = 5,
    Health = 6,
    LaserAttack = 7,
};

// The member name. Throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(IDBooster value);
// The text of booster documents ("speed_dig"); a text outside the table reads as Unknown.
IDBooster ParseIDBooster(std::string_view text);
// The text of booster documents; throws std::invalid_argument for Unknown, which has none.
std::string_view ToConfigText(IDBooster value);

}  // namespace engine
