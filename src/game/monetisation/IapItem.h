#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The offers of the gem shop. An item's value is also its package index in the gems shop of
// "iap_config".
enum class IapItem : std::int32_t {
    NoAds = 0,
    FreeGemAds = 1,
    Gem1 = 2,
    Gem2 = 3,
    Gem3 = 4,
    Gem4 = 5,
    Gem5 = 6,
};

// The purchase service's product identifier ("no_ads", "gem_pack_1" ...); empty for
// FreeGemAds, which is not sold, and for a value outside the enumeration.
std::optional<std::string_view> ProductIdOf(IapItem item);

}  // namespace game
