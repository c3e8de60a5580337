#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/world/IProvider.h"

namespace engine {

// Makes a healing bolt appear at the ally to heal and heal it 0.2 s later by the shooter's
// damage, negated (healers are configured with negative damage). The bolt leaves the world
// shortly afterwards.
class HealerShooter final : public IShooter {
public:
    static constexpr float kDelayHealing = 0.2f;
    static constexpr float kBurstSeconds = 0.5f;

    // Throws std::invalid_argument without a provider.
    explicit HealerShooter(std::unique_ptr<IProvider> provider);

    // Null, launching nothing, when the shootable has no living target. Throws
    // std::logic_error outside a world or when the bolt template is not a Magic.
    Entity* Shoot(Shootable& shootable) override;

private:
    std::unique_ptr<IProvider> provider_;
};

}  // namespace engine
