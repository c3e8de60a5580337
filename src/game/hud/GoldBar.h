#pragma once

#include "game/hud/ItemCount.h"

namespace game {

// The player's gold during a battle.
class GoldBar final : public ItemCount {
public:
    void AlarmNotEnough() { Alarm(); }
};

}  // namespace game
