#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/world/IProvider.h"

namespace engine {

// Makes a magic bolt appear where the shooter's target stands and burst there 0.2 s later,
// hurting every enemy within 2 units of that point (not of the target, which may have moved)
// with one damage value drawn at the shot. The bolt leaves the world shortly after the burst.
class MagicShooter final : public IShooter {
public:
    static constexpr float kDelayExplosion = 0.2f;
    static constexpr float kBlastRange = 2.0f;
    // How long a burst bolt stays before it leaves; its skeletal action never reports an end.
    static constexpr float kBurstSeconds = 0.5f;

    // Throws std::invalid_argument without a provider.
    explicit MagicShooter(std::unique_ptr<IProvider> provider);

    // Null, launching nothing, when the shootable has no living target. Throws
    // std::logic_error outside a world or when the bolt template is not a Magic.
    Entity* Shoot(Shootable& shootable) override;

private:
    std::unique_ptr<IProvider> provider_;
};

}  // namespace engine
