/*
 * Groups the outcome texts by kind of event, each group in a struct that serves only as a scope.
 * Each text starts with its group's name in lower case, so an outcome can be recognised without
 * its event name.
 */
#pragma once

#include <string_view>

// The "Result" values of analytics events, one class per kind of event.
namespace game::Track::Result {

struct Watch final {
    Watch() = delete;
    // Static constexpr members are implicitly inline, so many sources can include this header
    // without duplicate definitions.
    static constexpr std::string_view WATCH_DONE = "watch_done";
    static constexpr std::string_view WATCH_SHOW = "watch_show";
    static constexpr std::string_view WATCH_NO_ADS = "watch_no_ads";
    static constexpr std::string_view WATCH_CANCEL = "watch_cancel";
};

struct Play final {
    Play() = delete;
    static constexpr std::string_view PLAY_COMPLETED = "play_completed";
    static constexpr std::string_view PLAY_FAIL = "play_fail";
    static constexpr std::string_view PLAY_QUIT = "play_quit";
    static constexpr std::string_view PLAY_RESTART = "play_restart";
    static constexpr std::string_view PLAY_START = "play_start";
};

struct iap final {
    iap() = delete;
    static constexpr std::string_view IAP_BUY_DONE = "iap_buy_done";
    static constexpr std::string_view IAP_CANCEL = "iap_cancel";
    static constexpr std::string_view IAP_BUY_ERROR = "iap_buy_error";
    // Distinct from IAP_BUY_DONE, so a reward can be told from a purchase under the same action.
    static constexpr std::string_view IAP_REWARDED = "iap_rewarded";
};

// Shares its name with Track::booster, which lists booster names. Inside Track::Result a plain
// booster means this struct, so the other has to be written Track::booster.
struct booster final {
    booster() = delete;
    static constexpr std::string_view BOOSTER_BUY_DONE = "booster_buy_done";
    static constexpr std::string_view BOOSTER_USED = "booster_used";
    static constexpr std::string_view BOOSTER_REWARDED = "booster_rewarded";
};

struct upgrade final {
    upgrade() = delete;
    static constexpr std::string_view UPGRADE_BUY_DONE = "upgrade_buy_done";
    static constexpr std::string_view UPGRADE_REWARDED = "upgrade_rewarded";
};

// Soft-currency events share the action "track_iap" with purchases, so the prefix of these values
// helps tell them apart.
struct currency final {
    currency() = delete;
    static constexpr std::string_view CURRENCY_BUY_DONE = "currency_buy_done";
    static constexpr std::string_view CURRENCY_REWARDED = "currency_rewarded";
};

struct reward final {
    reward() = delete;
    static constexpr std::string_view REWARD_CLAIM = "reward_claim";
};

}  // namespace game::Track::Result
