/*
 * Times healing shots: BeginShoot stores the target in the Shootable, Update runs the reloader,
 * and each reload while shooting passes a prepared shot to the callback instead of firing it here.
 */
#include "engine/combat/HealerWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponShots.h"

namespace engine {

HealerWeapon::HealerWeapon(WeaponType type, std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter,
                           Shootable& shootable)
    : type_(type), shootReloader_(std::move(shootReloader)), shooter_(std::move(shooter)), shootable_(&shootable) {
    if (!shootReloader_) throw std::invalid_argument("HealerWeapon: a reloader is needed");
    if (!shooter_) throw std::invalid_argument("HealerWeapon: a shooter is needed");
}

HealerWeapon& HealerWeapon::SetShootCallback(AttackCallback callback) {
    shootCallback_ = std::move(callback);
    return *this;
}

bool HealerWeapon::BeginShoot(Entity* enemyTarget) {
    // A repeated call leaves the present target in place; EndShoot has to come first before this
    // weapon takes another.
    if (isShooting_) return false;
    isShooting_ = true;
    if (Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
    return true;
}

bool HealerWeapon::EndShoot() {
    if (!isShooting_) return false;
    isShooting_ = false;
    return true;
}

void HealerWeapon::Update(float delta) {
    shootReloader_->Update(delta);
    if (!isShooting_ || !shootReloader_->IsReady()) return;
    // The wait restarts when the shot is handed over, whether or not the owner ever runs it.
    shootReloader_->Reload();
    if (shootCallback_) shootCallback_(WeaponShots::ShootWith(shooter_, shootable_));
}

}  // namespace engine
