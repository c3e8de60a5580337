#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/analytics/ConversionData.h"

namespace game {

// Reports the milestones of the player's journey as conversion events to the AnalyticsManager
// registered with the service locator. The counts behind the "n times" milestones live only
// for this run of the game.
class ConversionManager final {
public:
    ConversionManager() = delete;

    static constexpr std::array<std::int32_t, 5> conversion_n_watched{1, 2, 5, 10, 20};
    static constexpr std::array<std::int32_t, 3> conversion_n_purchased{1, 3, 10};

    // The counts of this run, made when the manager is first used.
    static ConversionData& Data();

    // "conversion_watched_ad", then TrackWatchAdTimes.
    static void TrackWatchAd();
    // Counts a watched ad; at a count in conversion_n_watched, "conversion_watched_ad_{n}_times".
    static void TrackWatchAdTimes();
    // Counts a purchase; at a count in conversion_n_purchased, "conversion_{n}_purchased".
    static void TrackPurchase();
    static void TrackBoughtBooster(std::string_view boosterName);
    static void TrackBoughtUpgrade(std::string_view upgradeName);
    static void TrackVisitedIapShopDialog();
    static void TrackClickedAd();
    static void TrackShowInterstitial();
    static void TrackClickedInterstitial();
    static void TrackClickedBanner();
    static void TrackShowdNotEnoughGemsDialog();
    static void TrackShowdNotEnoughCoinDialog();
    // "conversion_complete_level_{n}" with the level store's last level, so report it before
    // the won level is recorded.
    static void TrackCompleteLevel();

private:
    static void Send(std::string_view eventName);
};

}  // namespace game
