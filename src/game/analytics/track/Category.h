#pragma once

#include <string_view>

namespace game::Track {

// Where in the game an event happened. The misspelt "dailog_level_fail" is what the reports
// have always carried, so it stays.
struct Category final {
    Category() = delete;

    static constexpr std::string_view SCENE_MENU_HOME = "scene_menu";
    static constexpr std::string_view SCENE_PLAYING = "scene_playing";
    static constexpr std::string_view DIALOG_IAP_GEMS = "dialog_iap_shop_gems";
    static constexpr std::string_view DIALOG_COINS = "dialog_shop_coins";
    static constexpr std::string_view DIALOG_BOOSTER = "dialog_shop_booster";
    static constexpr std::string_view DIALOG_UPGRADE = "dialog_shop_upgrade";
    static constexpr std::string_view DIALOG_PAUSE = "dialog_pause";
    static constexpr std::string_view DIALOG_LEVEL_COMPLETED = "dialog_level_completed";
    static constexpr std::string_view DIALOG_LEVEL_FAIL = "dailog_level_fail";
    static constexpr std::string_view DIALOG_NOT_ENOUGH_GEMS = "dialog_not_enough_gems";
    static constexpr std::string_view DIALOG_NOT_ENOUGH_COINS = "dialog_not_enough_coins";
    static constexpr std::string_view DIALOG_RATE = "dialog_rate";
};

}  // namespace game::Track
