/*
 * Holds compile-time report texts, each its identifier in lower case, read through the type name
 * because the deleted constructor forbids objects.
 */
#pragma once

#include <string_view>

namespace game::Track {

// What the player paid with.
struct sinktype final {
    sinktype() = delete;

    static constexpr std::string_view SINK_MONEY = "sink_money";
    static constexpr std::string_view SINK_GEMS = "sink_gems";
    static constexpr std::string_view SINK_COINS = "sink_coins";
    static constexpr std::string_view SINK_BOOSTER = "sink_booster";
};

}  // namespace game::Track
