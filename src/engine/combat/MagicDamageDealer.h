#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// The dealer of a magic bolt, which hurts everyone in its blast.
class MagicDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
    void AddReceivers(const std::vector<DamageReceiver*>& receivers, float damage) override;
};

}  // namespace engine
