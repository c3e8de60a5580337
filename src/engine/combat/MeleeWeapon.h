#pragma once

#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// Calls its owner back at every reload while shooting; the owner plays the strike and deals
// the damage itself at the moment of its choosing.
class MeleeWeapon final : public IWeapon {
public:
    MeleeWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable);

    // Receives no shot: a melee weapon fires nothing of its own.
    MeleeWeapon& SetAttackCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override { return false; }
    bool EndShoot() override;
    bool EndSpawn() override { return false; }
    void Update(float delta) override;

    bool IsShooting() const { return isShooting_; }
    const IReloader& Reloader() const { return *reloader_; }

private:
    WeaponType type_;
    std::unique_ptr<IReloader> reloader_;
    platform::Ref<Shootable> shootable_;
    AttackCallback attackCallback_{};
    bool isShooting_ = false;
};

}  // namespace engine
