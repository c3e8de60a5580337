#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace game {

// Starts a particle effect already in full flow, as if it had been running for a while.
class Prewarm final : public platform::Component {
public:
    void Start() override;

    // Editor value.
    platform::Ref<platform::ParticleSystem> particle{};
};

}  // namespace game
