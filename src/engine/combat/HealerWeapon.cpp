/*
 * Builds the healing kind of reloading weapon and supplies the shot that its owner is handed.
 */
#include "engine/combat/HealerWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/WeaponShots.h"

namespace engine {

HealerWeapon::HealerWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                           Shootable& shootable)
    : ReloadingWeapon("HealerWeapon", type, std::move(reloader), shootable), shooter_(std::move(shooter)) {
    // Tests the member, because the parameter was moved from and is already empty here.
    if (!shooter_) throw std::invalid_argument("HealerWeapon: a shooter is needed");
}

IWeapon::Fire HealerWeapon::ShotForOwner() { return WeaponShots::ShootWith(shooter_, shootable()); }

}  // namespace engine
