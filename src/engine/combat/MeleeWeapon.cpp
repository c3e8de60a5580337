/*
 * Times melee strikes: BeginShoot and EndShoot switch a flag, and Update calls the owner back each
 * time the reloader is ready while that flag is set.
 */
#include "engine/combat/MeleeWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"

namespace engine {

MeleeWeapon::MeleeWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable)
    : type_(type), reloader_(std::move(reloader)), shootable_(&shootable) {
    if (!reloader_) throw std::invalid_argument("MeleeWeapon: a reloader is needed");
}

MeleeWeapon& MeleeWeapon::SetAttackCallback(AttackCallback callback) {
    attackCallback_ = std::move(callback);
    return *this;
}

bool MeleeWeapon::BeginShoot(Entity* enemyTarget) {
    if (isShooting_) return false;
    isShooting_ = true;
    if (Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
    return true;
}

bool MeleeWeapon::EndShoot() {
    if (!isShooting_) return false;
    isShooting_ = false;
    return true;
}

void MeleeWeapon::Update(float delta) {
    reloader_->Update(delta);
    // The reloader has already advanced by now, even when idle, so a rested weapon can strike in
    // the first Update after BeginShoot.
    if (!isShooting_ || !reloader_->IsReady()) return;
    reloader_->Reload();
    if (attackCallback_) attackCallback_(Fire{});
}

}  // namespace engine
