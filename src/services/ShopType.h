#pragma once

#include <cstdint>

namespace game {

// Which shop of "iap_config" a package belongs to.
enum class ShopType : std::int32_t {
    Gems = 0,
    Coins = 1,
};

}  // namespace game
