/*
 * Runs the firing cycle shared by weapons with a reloader. BeginShoot and EndShoot flip a flag,
 * and Update turns a ready reloader into one attack callback followed by the derived class's own
 * action.
 */
#include "engine/combat/ReloadingWeapon.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/combat/Shootable.h"

namespace engine {

ReloadingWeapon::ReloadingWeapon(const char* kind, WeaponType type, std::unique_ptr<IReloader> reloader,
                                 Shootable& shootable)
    : type_(type), reloader_(std::move(reloader)), shootable_(&shootable) {
    if (!reloader_) throw std::invalid_argument(std::string(kind) + ": a reloader is needed");
}

ReloadingWeapon& ReloadingWeapon::SetAttackCallback(AttackCallback callback) {
    attackCallback_ = std::move(callback);
    return *this;
}

bool ReloadingWeapon::BeginShoot(Entity* enemyTarget) {
    // A repeated call returns false and keeps the first target; EndShoot has to come before
    // another target is taken.
    if (isShooting_) return false;
    isShooting_ = true;
    if (Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
    return true;
}

bool ReloadingWeapon::EndShoot() {
    if (!isShooting_) return false;
    isShooting_ = false;
    return true;
}

void ReloadingWeapon::Update(float delta) {
    // The reloader advances even while the weapon is not shooting, so a cooldown keeps running
    // between two bouts.
    reloader_->Update(delta);
    if (!isShooting_ || !reloader_->IsReady()) return;
    // Reloading first means a callback that asks Progress or IsReady already sees the new cycle.
    reloader_->Reload();
    if (attackCallback_) attackCallback_(ShotForOwner());
    AfterOwner();
}

}  // namespace engine
