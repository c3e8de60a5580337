#pragma once

#include "engine/combat/DamageDealer.h"

namespace engine {

// A unit's own strikes. A fighting soldier whose dealer touches an enemy starts a fight
// with it, and a melee fight holds only while the two stay as close as when it began.
class MeleeDamageDealer final : public DamageDealer {
public:
    void AddReceiver(DamageReceiver& receiver, float damage) override;
    void AddReceivers(const std::vector<DamageReceiver*>& receivers, float damage) override;
    void OnCollisionEntered(DamageReceiver& receiver) override;
    // In Fight, the squared distance at which the fight began; otherwise the squared Range.
    float GetRangeByState(SoldierState state) override;
};

}  // namespace engine
