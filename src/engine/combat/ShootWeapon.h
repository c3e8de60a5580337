#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/combat/ReloadingWeapon.h"

namespace engine {

// At every reload while shooting: calls its owner back with no shot (the owner plays the
// shooting animation), then launches a projectile through its shooter in the same step.
class ShootWeapon final : public ReloadingWeapon {
public:
    ShootWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                Shootable& shootable);

private:
    void AfterOwner() override;

    std::unique_ptr<IShooter> shooter_;
};

}  // namespace engine
