#pragma once

#include <cstdint>

#include "game/dialogs/ShopPackage.h"
#include "game/dialogs/StoreItem.h"

namespace game {

// A coin package of the coin shop, sold for gems.
class CoinShop final : public ShopPackage<StoreItem> {
public:
    // Coin prices are whole gems, shown in decimal.
    void UpdatePrice(std::int32_t gems) { WriteText(priceText, std::to_string(gems)); }
};

}  // namespace game
