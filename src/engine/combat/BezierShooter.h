#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/world/IProvider.h"
#include "platform/core/Ref.h"

namespace engine {

class DamageDealer;

// Throws arrows on a ballistic arc: at the shooter's target, raised to its chest, or, with no
// living target, to a point at the dealer's range straight ahead. An archer tower's arrows
// fly half as fast again and leave a trail.
class BezierShooter final : public IShooter {
public:
    static constexpr float kArcherSpeed = 1.0f;
    static constexpr float kTowerSpeed = 1.5f;
    // How far above a target's feet arrows are aimed.
    static constexpr float kAimHeight = 0.5f;

    // `dealer` is the shooting unit's own dealer, whose range sets the aim without a target.
    // Throws std::invalid_argument without a provider.
    BezierShooter(std::unique_ptr<IProvider> provider, bool towerPower, DamageDealer* dealer);

    // The arrow, registered in the shootable's world. Throws std::logic_error when the
    // shootable is not in a world.
    Entity* Shoot(Shootable& shootable) override;

    bool TowerPower() const { return towerPower_; }

private:
    std::unique_ptr<IProvider> provider_;
    bool towerPower_ = false;
    platform::Ref<DamageDealer> dealer_;
};

}  // namespace engine
