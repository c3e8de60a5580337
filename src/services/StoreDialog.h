#pragma once

#include <cstdint>

namespace game {

// The coin-and-gem counters that listen for changes of the player's coins or gems.
enum class StoreDialog : std::int32_t {
    DialogGems = 0,
    DialogCoins = 1,
    DialogBooster = 2,
    DialogUpgrade = 3,
};

}  // namespace game
