/*
 * Holds the conversion names that ConversionManager sends, some complete and some as fmt patterns.
 * A pattern has to pass through Fill before it is sent, or the braces would go out as they stand.
 */
#pragma once

#include <string_view>

namespace game::Track {

// Conversion event names; "{0}" is filled with a count, a level or an item name.
struct Conversion final {
    Conversion() = delete;

    static constexpr std::string_view WATCHED_AD = "conversion_watched_ad";
    // Slot 0 takes the one argument Fill passes, so a count of 5 gives
    // "conversion_watched_ad_5_times"; a pattern asking for a second argument would fail only when
    // formatted.
    static constexpr std::string_view WATCHED_AD_N_TIMES = "conversion_watched_ad_{0}_times";
    static constexpr std::string_view PURCHASE_N = "conversion_{0}_purchased";
    static constexpr std::string_view BOUGHT_BOOSTER = "conversion_bought_booster_{0}";
    static constexpr std::string_view BOUGHT_UPGRADE = "conversion_bought_upgrade_{0}";
    static constexpr std::string_view VISITED_IAP_SHOP_DIALOG = "conversion_visited_iap_shop_dialog";
    static constexpr std::string_view CLICKED_AD = "conversion_clicked_ad";
    static constexpr std::string_view SHOWED_INTERSTITIAL = "conversion_show_interstitial";
    static constexpr std::string_view CLICKED_INTERSTITIAL = "conversion_clicked_interstitial";
    static constexpr std::string_view CLICKED_BANNER = "conversion_clicked_banner";
    static constexpr std::string_view SHOW_NOT_ENOUGH_COIN_DIALOG = "conversion_showed_dialog_not_enough_coin";
    static constexpr std::string_view SHOW_NOT_ENOUGH_GEMS_DIALOG = "conversion_showed_dialog_not_enough_gems";
    // Filled with a number, so level 12 gives "conversion_complete_level_12".
    static constexpr std::string_view COMPLETE_LEVEL = "conversion_complete_level_{0}";
};

}  // namespace game::Track
