#pragma once

#include <cstdint>

namespace engine {

// How wizards summon minions.
class IMagicMinion {
public:
    virtual ~IMagicMinion() = default;

    // How many minions one wizard may have at once.
    virtual std::int32_t Minion() const = 0;
    // Seconds between summonings.
    virtual std::int32_t Delay() const = 0;
};

}  // namespace engine
