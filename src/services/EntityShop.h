#pragma once

#include <string_view>
#include <vector>

#include "services/ElementShop.h"
#include "services/ShopType.h"

namespace game {

// One shop of "iap_config": its type and its packages in display order.
class EntityShop final {
public:
    // Throws ConfigError when `type` is neither "gems" nor "coins" (exact, lower case).
    EntityShop(std::string_view type, std::vector<ElementShop> elements);

    // "gems" -> Gems, "coins" -> Coins; throws ConfigError for any other text.
    static ShopType ParseType(std::string_view type);

    ShopType Type;
    std::vector<ElementShop> Elements;
};

}  // namespace game
