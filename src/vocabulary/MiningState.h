#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

// What a miner is doing.
enum class MiningState : std::int32_t {
    Idle = 0,
    LookForMine = 1,
    Digging = 2,
    BringGoldBack = 3,
    Retreat = 4,
};

// The member name; throws std::invalid_argument for a value outside the enumeration.
std::string_view ToString(MiningState value);

}  // namespace engine
