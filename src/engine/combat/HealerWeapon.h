#pragma once

#include <memory>

#include "engine/combat/IShooter.h"
#include "engine/combat/ReloadingWeapon.h"

namespace engine {

// At every reload while shooting, hands its owner the healing shot to run when the owner's
// casting reaches that moment.
class HealerWeapon final : public ReloadingWeapon {
public:
    HealerWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                 Shootable& shootable);

private:
    Fire ShotForOwner() override;

    // Shared with the shots handed out, which outlive the weapon harmlessly.
    std::shared_ptr<IShooter> shooter_;
};

}  // namespace engine
