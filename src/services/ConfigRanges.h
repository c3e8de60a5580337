#pragma once

#include <cstdint>

namespace game {

// Bounds that configuration numbers read by more than one reader share. They are far wider
// than any shipped value and keep a damaged document from turning counts negative or sums past
// what a 32-bit integer holds.
struct ConfigRanges final {
    // Coins, gems, rewards and prices.
    static constexpr std::int32_t MaxCoins = 100'000'000;
    // Seconds of a battle: delays, durations, times to build.
    static constexpr std::int32_t MaxSeconds = 3600;
    // Units, waves and upgrade levels counted in one battle.
    static constexpr std::int32_t MaxCount = 1000;
};

}  // namespace game
