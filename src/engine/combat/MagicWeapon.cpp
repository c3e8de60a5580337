/*
 * Runs two independent cycles from a single Update. The Begin and End calls only flip a flag and
 * report whether it changed; the reloaders advance in every Update, whether their flag is set or
 * not. When a flag is set and its reloader is ready, the owner's callback receives a continuation
 * built from the spawner or shooter and the shootable, so nothing is summoned or shot here.
 */
#include "engine/combat/MagicWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponShots.h"

namespace engine {

MagicWeapon::MagicWeapon(WeaponType type, std::unique_ptr<IReloader> spawnReloader, std::unique_ptr<ISpawner> spawner,
                         std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter,
                         Shootable& shootable)
    : type_(type),
      spawnReloader_(std::move(spawnReloader)),
      spawner_(std::move(spawner)),
      shootReloader_(std::move(shootReloader)),
      shooter_(std::move(shooter)),
      shootable_(&shootable) {
    if (!spawnReloader_ || !shootReloader_) throw std::invalid_argument("MagicWeapon: both reloaders are needed");
    if (!spawner_) throw std::invalid_argument("MagicWeapon: a spawner is needed");
    if (!shooter_) throw std::invalid_argument("MagicWeapon: a shooter is needed");
}

MagicWeapon& MagicWeapon::SetSpawnCallback(SpawnCallback callback) {
    spawnCallback_ = std::move(callback);
    return *this;
}

MagicWeapon& MagicWeapon::SetShootCallback(AttackCallback callback) {
    shootCallback_ = std::move(callback);
    return *this;
}

bool MagicWeapon::BeginShoot(Entity* enemyTarget) {
    if (isShooting_) return false;
    isShooting_ = true;
    // A repeated call while shooting has already returned, so it keeps the earlier target.
    if (Shootable* shootable = shootable_.Get()) shootable->SetEnemyTarget(enemyTarget);
    return true;
}

bool MagicWeapon::BeginSpawn() {
    if (isSpawning_) return false;
    isSpawning_ = true;
    return true;
}

bool MagicWeapon::EndShoot() {
    if (!isShooting_) return false;
    isShooting_ = false;
    return true;
}

bool MagicWeapon::EndSpawn() {
    if (!isSpawning_) return false;
    isSpawning_ = false;
    return true;
}

void MagicWeapon::Update(float delta) {
    spawnReloader_->Update(delta);
    if (isSpawning_ && spawnReloader_->IsReady()) {
        // Reloading comes before the callback, so the cooldown restarts even when no callback is
        // set.
        spawnReloader_->Reload();
        if (spawnCallback_) spawnCallback_(WeaponShots::SpawnWith(spawner_, shootable_));
    }
    shootReloader_->Update(delta);
    // The flag is read after the spawn callback has run, so an EndShoot made there already holds
    // back this step's shot.
    if (isShooting_ && shootReloader_->IsReady()) {
        shootReloader_->Reload();
        if (shootCallback_) shootCallback_(WeaponShots::ShootWith(shooter_, shootable_));
    }
}

}  // namespace engine
