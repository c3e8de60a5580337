/*
 * Turns game moments such as a finished play, a click, a purchase or a reward into an action name
 * plus an ordered parameter list, and passes both to the analytics service. The basic reporters
 * build their own list or go through SendTrade, which holds the shared layout of purchase-like
 * events; the buy and rewarded methods are put together from those reporters. The controller keeps
 * no data of its own: the level and the receiving service are looked up through the service
 * locator on each report, so those services have to be registered first.
 */
#include "game/analytics/AnalyticsController.h"

#include <source_location>

#include "game/analytics/AnalyticParameters.h"
#include "game/analytics/AnalyticsManager.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/track/Track.h"
#include "services/FunctionLogger.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"

namespace game {

using Track::Action;
using Track::Keys;

AnalyticsController& AnalyticsController::GetInstance() {
    // A function-local static is built on the first call, and the language makes that happen once
    // even if several threads arrive together.
    static AnalyticsController instance;
    return instance;
}

// Read afresh for each event, so the two events of one purchase both look it up instead of sharing
// a value.
std::int32_t AnalyticsController::Level() { return ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel(); }

void AnalyticsController::Send(std::string_view action, const AnalyticParameters& parameters) {
    // The manager is resolved per event and not cached, so no reference to it is held here between
    // reports.
    ServiceLocator::Resolve<AnalyticsManager>().TrackEvent(action, parameters);
}

void AnalyticsController::SendTrade(std::string_view action, std::string_view nameKey, std::string_view category,
                                    std::string_view result, std::string_view sinktype, std::string_view sourcetype,
                                    std::string_view name, std::int32_t value) {
    // The parameters copy their texts into strings, so the views passed in need to stay valid only
    // for the duration of the call.
    AnalyticParameters parameters;
    // The order of the Set calls is the order in which the parameters are sent. An empty sinktype
    // or sourcetype is still added as an empty text, so both sides of a trade have the same
    // layout. The nameKey must differ from the fixed keys here, because Set replaces the value of
    // a name that is already present.
    parameters.Set(Keys::CATEGORY, category)
        .Set(Keys::RESULT, result)
        .Set(Keys::LEVEL, Level())
        .Set(Keys::SINK_TYPE, sinktype)
        .Set(Keys::SOURCE_TYPE, sourcetype)
        .Set(nameKey, name)
        .Set(Keys::VALUE, value);
    Send(action, parameters);
}

void AnalyticsController::TrackEventPlay(std::string_view category, std::string_view result) {
    AnalyticParameters parameters;
    // Here the level comes before the result, while the trade and reward events put the result
    // first; swapping the calls would change the order of the sent parameters.
    parameters.Set(Keys::CATEGORY, category).Set(Keys::LEVEL, Level()).Set(Keys::RESULT, result);
    Send(Action::TRACK_PLAY, parameters);
}

void AnalyticsController::TrackEventWatch(std::string_view category, std::string_view result, std::string_view) {
    AnalyticParameters parameters;
    parameters.Set(Keys::CATEGORY, category).Set(Keys::LEVEL, Level()).Set(Keys::RESULT, result);
    Send(Action::TRACK_WATCH, parameters);
}

void AnalyticsController::TrackEventClick(std::string_view category, std::string_view buttonName) {
    // Taken inside the body, so the log names this file and this very line, not the place that
    // reported the click.
    const std::source_location here = std::source_location::current();
    ServiceLocator::Resolve<FunctionLogger>().Log("", "TrackEventClick", here.file_name(),
                                                  static_cast<std::int32_t>(here.line()));
    AnalyticParameters parameters;
    parameters.Set(Keys::CATEGORY, category).Set(Keys::BUTTON_NAME, buttonName);
    Send(Action::TRACK_CLICK, parameters);
}

void AnalyticsController::TrackEventNotEnoughGems(std::string_view category, std::string_view why) {
    AnalyticParameters parameters;
    parameters.Set(Keys::CATEGORY, category)
        .Set(Keys::LEVEL, Level())
        .Set(Keys::DIALOG_NAME, "NotEnoughGems")
        .Set(Keys::LABEL, why);
    // The dialog event goes out first and the conversion second, both to the same analytics
    // service; the conversion carries just its name, without category, level or reason.
    Send(Action::TRACK_DIALOG, parameters);
    ConversionManager::TrackShowdNotEnoughGemsDialog();
}

void AnalyticsController::TrackEventNotEnoughCoins(std::string_view category, std::string_view why) {
    AnalyticParameters parameters;
    parameters.Set(Keys::CATEGORY, category)
        .Set(Keys::LEVEL, Level())
        .Set(Keys::DIALOG_NAME, "NotEnoughCoin")
        .Set(Keys::LABEL, why);
    Send(Action::TRACK_DIALOG, parameters);
    ConversionManager::TrackShowdNotEnoughCoinDialog();
}

void AnalyticsController::TrackEventIAP(std::string_view category, std::string_view result, std::string_view sinktype,
                                        std::string_view sourcetype, std::string_view iapName, std::int32_t value) {
    // The IAP name key is what separates these events from soft currency ones, which use the same
    // action.
    SendTrade(Action::TRACK_IAP, Keys::IAP_NAME, category, result, sinktype, sourcetype, iapName, value);
}

void AnalyticsController::TrackEventSoftCurrency(std::string_view category, std::string_view result,
                                                 std::string_view sinktype, std::string_view sourcetype,
                                                 std::string_view currencyName, std::int32_t value) {
    // A reader of the events has to look for the currency name key, since the action alone does
    // not tell coins from purchases.
    SendTrade(Action::TRACK_IAP, Keys::CURRENCY_NAME, category, result, sinktype, sourcetype, currencyName, value);
}

void AnalyticsController::TrackEventBooster(std::string_view category, std::string_view result,
                                            std::string_view sinktype, std::string_view sourcetype,
                                            std::string_view boosterName, std::int32_t value) {
    SendTrade(Action::TRACK_BOOSTER, Keys::BOOSTER_NAME, category, result, sinktype, sourcetype, boosterName, value);
}

void AnalyticsController::TrackEventUpgrade(std::string_view category, std::string_view result,
                                            std::string_view sinktype, std::string_view sourcetype,
                                            std::string_view upgradeName, std::int32_t value) {
    SendTrade(Action::TRACK_UPGRADE, Keys::UPGRADE_NAME, category, result, sinktype, sourcetype, upgradeName, value);
}

void AnalyticsController::TrackEventReward(std::string_view category, std::string_view result,
                                           std::string_view rewardName, std::int32_t value) {
    // Built here and not through SendTrade because a reward has neither a sink nor a source
    // parameter.
    AnalyticParameters parameters;
    parameters.Set(Keys::CATEGORY, category)
        .Set(Keys::RESULT, result)
        .Set(Keys::LEVEL, Level())
        .Set(Keys::REWARD_NAME, rewardName)
        .Set(Keys::VALUE, value);
    Send(Action::TRACK_REWARD, parameters);
}

void AnalyticsController::TrackEventMoneyBuyGems(std::string_view category, std::string_view iapName,
                                                 std::int32_t gemsValue) {
    // The price is not passed in, so the payment event carries 0. For 500 gems this sends a money
    // sink with value 0, then a gems source with value 500.
    TrackEventIAP(category, Track::Result::iap::IAP_BUY_DONE, Track::sinktype::SINK_MONEY, "", iapName, 0);
    TrackEventIAP(category, Track::Result::iap::IAP_BUY_DONE, "", Track::sourcetype::SOURCE_GEMS, iapName, gemsValue);
}

void AnalyticsController::TrackEventGemsBuyCoins(std::string_view category, std::string_view iapName,
                                                 std::int32_t gemsValue, std::int32_t coinsValue) {
    // Paying 50 gems for 1000 coins sends a gems sink with value 50, then a coins source with
    // value 1000. The iapName fills the IAP name of the first event and the currency name of the
    // second, which lets the two be matched.
    TrackEventIAP(category, Track::Result::iap::IAP_BUY_DONE, Track::sinktype::SINK_GEMS, "", iapName, gemsValue);
    TrackEventSoftCurrency(category, Track::Result::currency::CURRENCY_BUY_DONE, "", Track::sourcetype::SOURCE_COINS,
                           iapName, coinsValue);
}

void AnalyticsController::TrackEventGemsBuyBooster(std::string_view category, std::string_view boosterName,
                                                   std::int32_t gemsValue, std::int32_t boosterValue) {
    // The payment is an IAP event whose IAP name is the booster's name; the receipt is a booster
    // event with the same name. The values differ in unit: gems spent first, then the booster
    // amount.
    TrackEventIAP(category, Track::Result::iap::IAP_BUY_DONE, Track::sinktype::SINK_GEMS, "", boosterName, gemsValue);
    TrackEventBooster(category, Track::Result::booster::BOOSTER_BUY_DONE, "", Track::sourcetype::SOURCE_BOOSTER,
                      boosterName, boosterValue);
}

void AnalyticsController::TrackEventCoinBuyUpgrade(std::string_view category, std::string_view upgradeName,
                                                   std::int32_t coinValue, std::int32_t upgradeValue) {
    // Coins are a soft currency, so the payment uses the currency name key, filled with the
    // upgrade's name. The upgradeValue goes out unchanged as the value of the second event.
    TrackEventSoftCurrency(category, Track::Result::currency::CURRENCY_BUY_DONE, Track::sinktype::SINK_COINS, "",
                           upgradeName, coinValue);
    TrackEventUpgrade(category, Track::Result::upgrade::UPGRADE_BUY_DONE, "", Track::sourcetype::SOURCE_UPGRADE,
                      upgradeName, upgradeValue);
}

void AnalyticsController::TrackEventGemsRewarded(std::string_view category, std::string_view iapName,
                                                 std::int32_t value) {
    // Nothing was paid, so a single event with an empty sink is enough; the rewarded result tells
    // it from gems that were bought.
    TrackEventIAP(category, Track::Result::iap::IAP_REWARDED, "", Track::sourcetype::SOURCE_GEMS, iapName, value);
}

void AnalyticsController::TrackEventCointRewarded(std::string_view category, std::string_view currencyName,
                                                  std::int32_t value) {
    // Has the same shape as the receipt half of a coin purchase, apart from the result and the
    // name supplied by the caller.
    TrackEventSoftCurrency(category, Track::Result::currency::CURRENCY_REWARDED, "", Track::sourcetype::SOURCE_COINS,
                           currencyName, value);
}

void AnalyticsController::TrackEventBoosterRewarded(std::string_view category, std::string_view boosterName,
                                                    std::int32_t value) {
    // Goes out under the booster action, like a bought booster, so the result has to be read to
    // tell gifts from purchases.
    TrackEventBooster(category, Track::Result::booster::BOOSTER_REWARDED, "", Track::sourcetype::SOURCE_BOOSTER,
                      boosterName, value);
}

}  // namespace game
