#include "engine/combat/ShootWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"

namespace engine {

ShootWeapon::ShootWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                         Shootable& shootable)
    : type_(type), reloader_(std::move(reloader)), shooter_(std::move(shooter)), shootable_(&shootable) {
    if (!reloader_) throw std::invalid_argument("ShootWeapon: a reloader is needed");
    if (!shooter_) throw std::invalid_argument("ShootWeapon: a shooter is needed");
}

ShootWeapon& ShootWeapon::SetAttackCallback(AttackCallback callback) {
    attackCallback_ = std::move(callback);
    return *this;
}

bool ShootWeapon::BeginShoot(Entity* enemyTarget) {
    if (isShooting_) return false;
    isShooting_ = true;
    if (Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
    return true;
}

bool ShootWeapon::EndShoot() {
    if (!isShooting_) return false;
    isShooting_ = false;
    return true;
}

void ShootWeapon::Update(float delta) {
    reloader_->Update(delta);
    if (!isShooting_ || !reloader_->IsReady()) return;
    reloader_->Reload();
    if (attackCallback_) attackCallback_(Fire{});
    // The owner may have ended the shooting in its callback (its target died); the arrow still
    // leaves, aimed straight ahead, as the owner's animation already began.
    if (Shootable* shootable = shootable_.Get()) shooter_->Shoot(*shootable);
}

}  // namespace engine
