#include "engine/combat/ShootWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"

namespace engine {

ShootWeapon::ShootWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                         Shootable& shootable)
    : ReloadingWeapon("ShootWeapon", type, std::move(reloader), shootable), shooter_(std::move(shooter)) {
    if (!shooter_) throw std::invalid_argument("ShootWeapon: a shooter is needed");
}

void ShootWeapon::AfterOwner() {
    // The owner may have ended the shooting in its callback (its target died); the arrow still
    // leaves, aimed straight ahead, as the owner's animation already began.
    if (Shootable* shootable = this->shootable().Get()) shooter_->Shoot(*shootable);
}

}  // namespace engine
