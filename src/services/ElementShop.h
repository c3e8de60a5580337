#pragma once

#include <cstdint>
#include <string>

namespace game {

// One package of a shop in "iap_config".
struct ElementShop final {
    // The name reported to analytics.
    std::string Package;
    // Gems or coins the package gives.
    std::int32_t Amount = 0;
    // For a coin package its price in whole gems; gem packages take their price from the purchase service.
    float Price = 0.0f;
};

}  // namespace game
