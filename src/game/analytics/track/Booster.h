/*
 * Keeps the reported booster names as compile-time text, scoped by a struct that holds no data.
 */
#pragma once

#include <string_view>

namespace game::Track {

// Booster names as reported.
struct booster final {
    booster() = delete;

    // A name from this list passed to ConversionManager::TrackBoughtBooster keeps its own prefix:
    // "booster_healer" gives "conversion_bought_booster_booster_healer".
    static constexpr std::string_view BOOSTER_MINE_HARDER = "booster_mine_harder";
    static constexpr std::string_view BOOSTER_SWORDMAN_RAGE = "booster_swordman_rage";
    static constexpr std::string_view BOOSTER_HEALER = "booster_healer";
    static constexpr std::string_view BOOSTER_RAIN_ARROW = "booster_rain_arrow";
    static constexpr std::string_view BOOSTER_SPEAR_MADNESS = "booster_spear_madness";
    static constexpr std::string_view BOOSTER_GOLDEN_SPEAR = "booster_golden_spear";
    static constexpr std::string_view BOOSTER_STATUE_TURRET = "booster_statue_turret";
    static constexpr std::string_view BOOSTER_GRIFFON = "booster_griffon";
};

}  // namespace game::Track
