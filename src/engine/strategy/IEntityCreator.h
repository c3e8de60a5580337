#pragma once

#include <cstdint>
#include <vector>

#include "vocabulary/EntityType.h"

namespace engine {

// The numbers of one unit kind, as the "entity_creator" document gives them.
class IEntityCreator {
public:
    virtual ~IEntityCreator() = default;

    virtual EntityType Type() const = 0;
    virtual std::int32_t Health() const = 0;
    // A hit draws between the first two values.
    virtual const std::vector<std::int32_t>& Damage() const = 0;
    virtual std::int32_t DamageCharge() const = 0;
    virtual float SpeedMove() const = 0;
    // Seconds between attacks.
    virtual float SpeedAttack() const = 0;
    virtual std::int32_t Range() const = 0;
    // Gold price of one unit.
    virtual std::int32_t Cost() const = 0;
    // Build time of one unit, in seconds.
    virtual std::int32_t Time() const = 0;
};

}  // namespace engine
