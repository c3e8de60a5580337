#pragma once

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace engine {

// The glow a unit shows while an attack-speed or defence booster is on for it.
class HasBoosterEffect final : public EntityComponent {
public:
    // Placed in the unit's template; may be unset.
    platform::ParticleSystem* BoosterEffect() const { return boosterEffect_.Get(); }
    void SetBoosterEffect(platform::Ref<platform::ParticleSystem> effect) { boosterEffect_ = std::move(effect); }

    void ShowBoosterEffect();
    void StopBoosterEffect();

private:
    platform::Ref<platform::ParticleSystem> boosterEffect_{};
};

}  // namespace engine
