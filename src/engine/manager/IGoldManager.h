#pragma once

#include <array>
#include <cstdint>

#include "vocabulary/FactionType.h"

namespace engine {

// Both sides' gold: element 0 the Ally side's, element 1 the Enemy side's.
class IGoldManager {
public:
    using GoldArray = std::array<std::int32_t, 2>;

    virtual ~IGoldManager() = default;

    virtual const GoldArray& Golds() const = 0;
    virtual void SetGolds(const GoldArray& golds) = 0;
    // Reports an income of `amount` for `factionType`; the battle keeps the totals.
    virtual void Spawn(FactionType factionType, std::int32_t amount) = 0;
};

}  // namespace engine
