/*
 * Runs a continuous beam instead of a reload cycle: the caster is begun, updated each step and
 * ended, with a looping sound alongside.
 */
#include "engine/combat/RayWeapon.h"

#include <stdexcept>
#include <utility>

#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponSounds.h"
#include "engine/world/BattleServices.h"

namespace engine {

RayWeapon::RayWeapon(WeaponType type, std::unique_ptr<ICaster> caster, Shootable& shootable)
    : type_(type), caster_(std::move(caster)), shootable_(&shootable) {
    if (!caster_) throw std::invalid_argument("RayWeapon: a caster is needed");
}

bool RayWeapon::BeginShoot(Entity* /*enemyTarget*/) {
    Shootable* shootable = shootable_.Get();
    if (isShooting_ || !shootable) return false;
    // Kept so that EndShoot can stop the loop even when the shootable is already gone.
    loopAudio_ = &BattleServices::Of(shootable->EntityManager(), "RayWeapon").Audio();
    soundLoopIndex_ = WeaponSounds::StartLaserLoop(*loopAudio_, shootable->transform());
    isShooting_ = true;
    caster_->Begin(*shootable);
    // Gives the caster its first update at once; isShooting_ must already be true, or Update would
    // return early.
    Update(0.0f);
    return true;
}

void RayWeapon::Update(float /*delta*/) {
    if (!isShooting_) return;
    if (Shootable* shootable = shootable_.Get()) caster_->Update(*shootable);
}

bool RayWeapon::EndShoot() {
    if (!isShooting_) return false;
    WeaponSounds::StopLoop(*loopAudio_, soundLoopIndex_);
    soundLoopIndex_ = -1;
    isShooting_ = false;
    caster_->End();
    return true;
}

}  // namespace engine
