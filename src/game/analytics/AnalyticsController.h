#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class AnalyticParameters;

// Builds the game's analytics events and hands them to the AnalyticsManager registered with
// the service locator; most events also carry the player's level (the level store's last
// level at the moment of the report). Call it only after start-up has registered the services.
class AnalyticsController final {
public:
    // The one controller, made on first use.
    static AnalyticsController& GetInstance();

    AnalyticsController(const AnalyticsController&) = delete;
    AnalyticsController& operator=(const AnalyticsController&) = delete;

    void TrackEventPlay(std::string_view category, std::string_view result);
    // The reason is not sent.
    void TrackEventWatch(std::string_view category, std::string_view result, std::string_view reason);
    // Also writes a line through the function logger; carries no level.
    void TrackEventClick(std::string_view category, std::string_view buttonName);
    // Also reports the not-enough-gems (coins) conversion.
    void TrackEventNotEnoughGems(std::string_view category, std::string_view why);
    void TrackEventNotEnoughCoins(std::string_view category, std::string_view why);
    void TrackEventIAP(std::string_view category, std::string_view result, std::string_view sinktype,
                       std::string_view sourcetype, std::string_view iapName, std::int32_t value);
    // Sent as "track_iap", like purchases.
    void TrackEventSoftCurrency(std::string_view category, std::string_view result, std::string_view sinktype,
                                std::string_view sourcetype, std::string_view currencyName, std::int32_t value);
    void TrackEventBooster(std::string_view category, std::string_view result, std::string_view sinktype,
                           std::string_view sourcetype, std::string_view boosterName, std::int32_t value);
    void TrackEventUpgrade(std::string_view category, std::string_view result, std::string_view sinktype,
                           std::string_view sourcetype, std::string_view upgradeName, std::int32_t value);
    void TrackEventReward(std::string_view category, std::string_view result, std::string_view rewardName,
                          std::int32_t value);

    // Each sends one or two of the events above: what was paid, then what was received.
    void TrackEventMoneyBuyGems(std::string_view category, std::string_view iapName, std::int32_t gemsValue);
    void TrackEventGemsBuyCoins(std::string_view category, std::string_view iapName, std::int32_t gemsValue,
                                std::int32_t coinsValue);
    void TrackEventGemsBuyBooster(std::string_view category, std::string_view boosterName, std::int32_t gemsValue,
                                  std::int32_t boosterValue);
    void TrackEventCoinBuyUpgrade(std::string_view category, std::string_view upgradeName, std::int32_t coinValue,
                                  std::int32_t upgradeValue);
    void TrackEventGemsRewarded(std::string_view category, std::string_view iapName, std::int32_t value);
    void TrackEventCointRewarded(std::string_view category, std::string_view currencyName, std::int32_t value);
    void TrackEventBoosterRewarded(std::string_view category, std::string_view boosterName, std::int32_t value);

private:
    AnalyticsController() = default;

    static std::int32_t Level();
    static void Send(std::string_view action, const AnalyticParameters& parameters);
    // The purchase-like events share one layout and differ in the action and the name key.
    static void SendTrade(std::string_view action, std::string_view nameKey, std::string_view category,
                          std::string_view result, std::string_view sinktype, std::string_view sourcetype,
                          std::string_view name, std::int32_t value);
};

}  // namespace game
