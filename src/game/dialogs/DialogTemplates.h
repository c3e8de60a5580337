/*
 * Holds resource paths as compile-time string views, with no code that runs. The rate,
 * reinforcements, upgrade, victory and waiting dialogs each alias one of them as their own
 * kTemplate, so they pick up a changed path from here. The views point at string literals, which
 * last for the whole run.
 */
#pragma once

#include <string_view>

namespace game {

// Where every dialog's template lives; each dialog's Create() instantiates its own.
struct DialogTemplates final {
    static constexpr std::string_view BeginGame = "Prefabs/Dialog/DialogBeginGame";
    static constexpr std::string_view Victory = "Prefabs/Dialog/DialogVictory";
    static constexpr std::string_view Defeated = "Prefabs/Dialog/DialogDefeated";
    // The one constant whose path is not simply "Dialog" plus its own name: the path has an
    // underscore before EndTime.
    static constexpr std::string_view DefeatedEndTime = "Prefabs/Dialog/DialogDefeated_EndTime";
    static constexpr std::string_view Pause = "Prefabs/Dialog/DialogPause";
    static constexpr std::string_view Reinforcements = "Prefabs/Dialog/DialogReinforcements";
    static constexpr std::string_view NotEnough = "Prefabs/Dialog/DialogNotEnough";
    static constexpr std::string_view Waiting = "Prefabs/Dialog/DialogWaiting";
    static constexpr std::string_view Rate = "Prefabs/Dialog/DialogRate";
    static constexpr std::string_view Booster = "Prefabs/Dialog/DialogBooster";
    static constexpr std::string_view Upgrade = "Prefabs/Dialog/DialogUpgrade";
    static constexpr std::string_view Coins = "Prefabs/Dialog/DialogCoins";
    static constexpr std::string_view Gems = "Prefabs/Dialog/DialogGems";
    static constexpr std::string_view Quit = "Prefabs/Dialog/DialogQuit";
};

}  // namespace game
