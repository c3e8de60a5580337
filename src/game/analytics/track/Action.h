/*
 * Keeps the event names in one struct that serves only as a scope for compile-time constants.
 */
#pragma once

#include <string_view>

namespace game::Track {

// Event names. Soft-currency events go out as TRACK_IAP; TRACK_SOFT_CURRENCY is never sent.
struct Action final {
    Action() = delete;

    // These are views of string literals, which last for the whole run, so a view may be kept
    // without copying the text.
    static constexpr std::string_view TRACK_PLAY = "track_play";
    static constexpr std::string_view TRACK_WATCH = "track_watch";
    static constexpr std::string_view TRACK_CLICK = "track_click";
    static constexpr std::string_view TRACK_DIALOG = "track_dialog";
    static constexpr std::string_view TRACK_IAP = "track_iap";
    static constexpr std::string_view TRACK_SOFT_CURRENCY = "track_soft_currency";
    static constexpr std::string_view TRACK_BOOSTER = "track_booster";
    static constexpr std::string_view TRACK_UPGRADE = "track_upgrade";
    static constexpr std::string_view TRACK_REWARD = "track_reward";
};

}  // namespace game::Track
