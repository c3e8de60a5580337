/*
 * Holds the names under which an event's values travel, kept apart from the values themselves.
 */
#pragma once

#include <string_view>

namespace game::Track {

// Parameter names of analytics events.
struct Keys final {
    Keys() = delete;

    static constexpr std::string_view CATEGORY = "Category";
    static constexpr std::string_view LEVEL = "Level";
    static constexpr std::string_view RESULT = "Result";
    static constexpr std::string_view SINK_TYPE = "SinkType";
    static constexpr std::string_view SOURCE_TYPE = "SourceType";
    static constexpr std::string_view BUTTON_NAME = "ButtonName";
    static constexpr std::string_view LABEL = "Label";
    static constexpr std::string_view VALUE = "Value";
    static constexpr std::string_view DIALOG_NAME = "DialogName";
    // The purchase-like events differ in which name key they carry, which is why
    // AnalyticsController::SendTrade takes the key as an argument.
    static constexpr std::string_view IAP_NAME = "IapName";
    static constexpr std::string_view CURRENCY_NAME = "CurrencyName";
    static constexpr std::string_view BOOSTER_NAME = "BoosterName";
    static constexpr std::string_view UPGRADE_NAME = "UpgradeName";
    // Begins with a small letter, unlike the other keys; JSON names are case-sensitive, so
    // whatever reads the log has to match it exactly.
    static constexpr std::string_view REWARD_NAME = "rewardName";
    static constexpr std::string_view REASON = "Reason";
};

}  // namespace game::Track
