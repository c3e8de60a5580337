#pragma once

#include <cstdint>

namespace engine {

// The numbers shared by every mine and miner.
class IMineCreator {
public:
    virtual ~IMineCreator() = default;

    virtual std::int32_t MaxGold() const = 0;
    virtual std::int32_t MaxMiner() const = 0;
    // Gold a miner carries home in one bag.
    virtual std::int32_t BagGold() const = 0;
    virtual std::int32_t GoldEachDig() const = 0;
    // Seconds per dig.
    virtual float TimeForEachDig() const = 0;
};

}  // namespace engine
