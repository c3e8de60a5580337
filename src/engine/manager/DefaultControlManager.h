#pragma once

#include <map>

#include "engine/manager/BoosterEffect.h"
#include "engine/manager/IControlManager.h"

namespace engine {

// A side's command, Defense from the start, and its booster switches, made on first use.
class DefaultControlManager final : public IControlManager {
public:
    using EffectMap = std::map<IDBooster, BoosterEffect>;

    ControlCommand Command() const override { return command_; }
    void SetCommand(ControlCommand command) override { command_ = command; }

    void EnableBooster(EntityType entityType, IDBooster idBooster, int amount) override;
    void DisableBooster(EntityType entityType, IDBooster idBooster) override;
    bool IsBoosterEnable(EntityType entityType, IDBooster idBooster) const override;
    int GetBoosterAmount(EntityType entityType, IDBooster idBooster) const override;

    const std::map<EntityType, EffectMap>& BoosterState() const { return boosterState_; }

private:
    // Null when the kind or the effect was never switched on.
    const BoosterEffect* Find(EntityType entityType, IDBooster idBooster) const;

    ControlCommand command_ = ControlCommand::Defense;
    std::map<EntityType, EffectMap> boosterState_;
};

}  // namespace engine
