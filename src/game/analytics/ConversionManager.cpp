/*
 * Sends named conversion events to the analytics service, some with fixed names and some with a
 * count, level or item name filled into a pattern. Watched ads and purchases are counted first and
 * reported only when the new count is a listed milestone.
 */
#include "game/analytics/ConversionManager.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/track/Conversion.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"

namespace game {

using Track::Conversion;

namespace {

template <class T>
std::string Fill(std::string_view pattern, const T& value) {
    // The pattern arrives as a function argument, so fmt can check it only at run time and throws
    // on a malformed one. The value is passed by position, so a named field would also throw.
    return fmt::format(fmt::runtime(pattern), value);
}

template <std::size_t N>
bool IsMilestone(const std::array<std::int32_t, N>& milestones, std::int32_t count) {
    // Matches exact counts, not thresholds: with 1, 2, 5, 10, 20 the fifth ad reports, the sixth
    // does not, and nothing follows after 20.
    return std::find(milestones.begin(), milestones.end(), count) != milestones.end();
}

}  // namespace

ConversionData& ConversionManager::Data() {
    static ConversionData data;
    return data;
}

void ConversionManager::Send(std::string_view eventName) {
    ServiceLocator::Resolve<AnalyticsManager>().TrackConversion(eventName);
}

void ConversionManager::TrackWatchAd() {
    Send(Conversion::WATCHED_AD);
    TrackWatchAdTimes();
}

void ConversionManager::TrackWatchAdTimes() {
    // Incremented before the test, so the first ad counts as 1 and is itself a milestone.
    const std::int32_t count = ++Data().NumWatchAd;
    if (IsMilestone(conversion_n_watched, count)) Send(Fill(Conversion::WATCHED_AD_N_TIMES, count));
}

void ConversionManager::TrackPurchase() {
    const std::int32_t count = ++Data().NumPurchase;
    // Purchases 1, 3 and 10 send an event; the second is counted silently.
    if (IsMilestone(conversion_n_purchased, count)) Send(Fill(Conversion::PURCHASE_N, count));
}

void ConversionManager::TrackBoughtBooster(std::string_view boosterName) {
    Send(Fill(Conversion::BOUGHT_BOOSTER, boosterName));
}

void ConversionManager::TrackBoughtUpgrade(std::string_view upgradeName) {
    Send(Fill(Conversion::BOUGHT_UPGRADE, upgradeName));
}

void ConversionManager::TrackVisitedIapShopDialog() { Send(Conversion::VISITED_IAP_SHOP_DIALOG); }

void ConversionManager::TrackClickedAd() { Send(Conversion::CLICKED_AD); }

void ConversionManager::TrackShowInterstitial() { Send(Conversion::SHOWED_INTERSTITIAL); }

void ConversionManager::TrackClickedInterstitial() { Send(Conversion::CLICKED_INTERSTITIAL); }

void ConversionManager::TrackClickedBanner() { Send(Conversion::CLICKED_BANNER); }

void ConversionManager::TrackShowdNotEnoughGemsDialog() { Send(Conversion::SHOW_NOT_ENOUGH_GEMS_DIALOG); }

void ConversionManager::TrackShowdNotEnoughCoinDialog() { Send(Conversion::SHOW_NOT_ENOUGH_COIN_DIALOG); }

void ConversionManager::TrackCompleteLevel() {
    Send(Fill(Conversion::COMPLETE_LEVEL, ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel()));
}

}  // namespace game
