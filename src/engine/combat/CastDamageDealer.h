#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// The dealer of something that stays after it hits (a ray): it knocks soldiers down and
// hurts everything it touches.
class CastDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
};

}  // namespace engine
