#pragma once

#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IShooter.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// At every reload while shooting, hands its owner the healing shot to run when the owner's
// casting reaches that moment.
class HealerWeapon final : public IWeapon {
public:
    HealerWeapon(WeaponType type, std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter,
                 Shootable& shootable);

    HealerWeapon& SetShootCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override { return false; }
    bool EndShoot() override;
    bool EndSpawn() override { return false; }
    void Update(float delta) override;

    float ShootProgress() const { return shootReloader_->Progress(); }
    bool ShootIsReady() const { return shootReloader_->IsReady(); }
    bool IsShooting() const { return isShooting_; }

private:
    WeaponType type_;
    std::unique_ptr<IReloader> shootReloader_;
    // Shared with the shots handed out, which outlive the weapon harmlessly.
    std::shared_ptr<IShooter> shooter_;
    platform::Ref<Shootable> shootable_;
    AttackCallback shootCallback_{};
    bool isShooting_ = false;
};

}  // namespace engine
