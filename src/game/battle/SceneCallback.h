#pragma once

#include <cstdint>
#include <functional>

#include "vocabulary/BoosterType.h"
#include "vocabulary/ControlCommand.h"

namespace game {

// What the battle tells the level scene around it. Any entry may be left empty.
struct SceneCallback {
    // The ally's gold changed; the new amount.
    std::function<void(std::int32_t gold)> GoldCallback;
    // The player tried to buy a unit without enough gold.
    std::function<void()> GoldNotEnoughCallback;
    std::function<void(bool win)> OnLevelCompleted;
    std::function<void()> ShowDialogReinforcements;
    // A running booster's progress, 0 to 1.
    std::function<void(engine::BoosterType boosterType, float value)> BoosterProcess;
    // A side's command changed, or the boss entered the battle.
    std::function<void(engine::ControlCommand ally, engine::ControlCommand enemy, bool hasBoss)> ChangeMusic;
};

}  // namespace game
