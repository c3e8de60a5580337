#pragma once

#include "vocabulary/ControlCommand.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/IDBooster.h"

namespace engine {

// One side's command and booster switches. The switches are per (unit kind, effect) and shared
// by every booster that turns them; units poll them each step.
class IControlManager {
public:
    virtual ~IControlManager() = default;

    virtual ControlCommand Command() const = 0;
    virtual void SetCommand(ControlCommand command) = 0;

    // Switches the effect on with `amount`, replacing the amount of an earlier switch-on.
    virtual void EnableBooster(EntityType entityType, IDBooster idBooster, int amount) = 0;
    // Switches an effect off; one that was never switched on is left alone.
    virtual void DisableBooster(EntityType entityType, IDBooster idBooster) = 0;
    virtual bool IsBoosterEnable(EntityType entityType, IDBooster idBooster) const = 0;
    // The amount of the last switch-on, also once the effect is off; 0 if it never was on.
    virtual int GetBoosterAmount(EntityType entityType, IDBooster idBooster) const = 0;
};

}  // namespace engine
