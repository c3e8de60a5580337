#pragma once

#include <cstdint>

#include "game/hud/ItemCount.h"

namespace game {

// The player's army count, shown against its limit: "12 / 15".
class SoldierCount final : public ItemCount {
public:
    std::int32_t MaxSoldier() const { return maxSoldier_; }
    void SetMaxSoldier(std::int32_t value);
    void AlarmFull() { Alarm(); }

protected:
    void UpdateDisplay() override;

private:
    std::int32_t maxSoldier_ = 0;
};

}  // namespace game
