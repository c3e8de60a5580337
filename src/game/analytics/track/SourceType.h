/*
 * Holds compile-time texts for gains; static constexpr members are implicitly inline, so several
 * sources can include them without a separate definition.
 */
#pragma once

#include <string_view>

namespace game::Track {

// What the player received.
struct sourcetype final {
    sourcetype() = delete;

    static constexpr std::string_view SOURCE_GEMS = "source_gems";
    static constexpr std::string_view SOURCE_COINS = "source_coins";
    static constexpr std::string_view SOURCE_BOOSTER = "source_booster";
    static constexpr std::string_view SOURCE_UPGRADE = "source_upgrade";
};

}  // namespace game::Track
