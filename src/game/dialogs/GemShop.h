#pragma once

#include <string>

#include "game/dialogs/ShopPackage.h"
#include "game/monetisation/IapItem.h"

namespace game {

// A gem package (or the no-ads offer) of the gem shop, sold for money.
class GemShop final : public ShopPackage<IapItem> {
public:
    // The purchase service's price text; an empty one leaves the template's text.
    void UpdatePrice(const std::string& text) {
        if (!text.empty()) WriteText(priceText, text);
    }
};

}  // namespace game
