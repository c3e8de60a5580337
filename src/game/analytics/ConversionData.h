#pragma once

#include <cstdint>

namespace game {

// How often the player watched an ad and bought something in this run of the game.
struct ConversionData final {
    std::int32_t NumWatchAd = 0;
    std::int32_t NumPurchase = 0;
};

}  // namespace game
