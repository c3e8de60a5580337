#pragma once

#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// A weapon with one reloader: at every reload while shooting it calls its owner back with its
// shot. The kinds differ only in what that shot is and in what they do after the call.
class ReloadingWeapon : public IWeapon {
public:
    ReloadingWeapon& SetAttackCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override { return false; }
    bool EndShoot() override;
    bool EndSpawn() override { return false; }
    void Update(float delta) final;

    float Progress() const { return reloader_->Progress(); }
    bool IsReady() const { return reloader_->IsReady(); }
    bool IsShooting() const { return isShooting_; }

protected:
    // `kind` names the weapon class in the error for a missing reloader.
    ReloadingWeapon(const char* kind, WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable);

    const platform::Ref<Shootable>& shootable() const { return shootable_; }

private:
    // The shot handed to the owner; empty when the weapon fires nothing the owner runs.
    virtual Fire ShotForOwner() { return {}; }
    // What the weapon does itself once its owner has been called.
    virtual void AfterOwner() {}

    WeaponType type_;
    std::unique_ptr<IReloader> reloader_;
    platform::Ref<Shootable> shootable_;
    AttackCallback attackCallback_{};
    bool isShooting_ = false;
};

}  // namespace engine
