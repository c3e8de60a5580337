#pragma once

#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IShooter.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// At every reload while shooting: calls its owner back (who plays the shooting animation),
// then launches a projectile through its shooter in the same step.
class ShootWeapon final : public IWeapon {
public:
    ShootWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, std::unique_ptr<IShooter> shooter,
                Shootable& shootable);

    // Receives no shot: the weapon launches the projectile itself.
    ShootWeapon& SetAttackCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override { return false; }
    bool EndShoot() override;
    bool EndSpawn() override { return false; }
    void Update(float delta) override;

    float Progress() const { return reloader_->Progress(); }
    bool IsReady() const { return reloader_->IsReady(); }
    bool IsShooting() const { return isShooting_; }

private:
    WeaponType type_;
    std::unique_ptr<IReloader> reloader_;
    std::unique_ptr<IShooter> shooter_;
    platform::Ref<Shootable> shootable_;
    AttackCallback attackCallback_{};
    bool isShooting_ = false;
};

}  // namespace engine
