#pragma once

#include "vocabulary/BoosterType.h"

namespace engine {

class EntityBooster;

// The boosters fired during a battle, and what the shop tells about each kind.
class IBoosterManager {
public:
    virtual ~IBoosterManager() = default;

    // The kind's entry of the booster document; throws game::ConfigError when it has none.
    virtual const EntityBooster& GetBooster(BoosterType boosterType) const = 0;
    // Applies every effect of one booster of the kind, in document order.
    virtual void ApplyBooster(BoosterType boosterType) = 0;
};

}  // namespace engine
