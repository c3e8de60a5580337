#pragma once

#include <cstdint>

namespace game {

// The offers of the coin shop. An item's value is also its package index in the coins shop of
// "iap_config".
enum class StoreItem : std::int32_t {
    FreeCoinsAds = 0,
    CoinsPack1 = 1,
    CoinsPack2 = 2,
    CoinsPack3 = 3,
    CoinsPack4 = 4,
    CoinsPack5 = 5,
};

}  // namespace game
