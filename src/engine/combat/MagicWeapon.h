#pragma once

#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IShooter.h"
#include "engine/combat/ISpawner.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace engine {

class Shootable;

// Two cycles with their own reloaders: summoning (while spawning) and shooting (while
// shooting). At each reload the owner receives the summoning or the shot and decides when,
// and whether, to run it. When both are ready in one step, summoning is offered first.
class MagicWeapon final : public IWeapon {
public:
    MagicWeapon(WeaponType type, std::unique_ptr<IReloader> spawnReloader, std::unique_ptr<ISpawner> spawner,
                std::unique_ptr<IReloader> shootReloader, std::unique_ptr<IShooter> shooter, Shootable& shootable);

    MagicWeapon& SetSpawnCallback(SpawnCallback callback);
    MagicWeapon& SetShootCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override;
    bool EndShoot() override;
    bool EndSpawn() override;
    void Update(float delta) override;

    float SpawnProgress() const { return spawnReloader_->Progress(); }
    bool SpawnIsReady() const { return spawnReloader_->IsReady(); }
    float ShootProgress() const { return shootReloader_->Progress(); }
    bool ShootIsReady() const { return shootReloader_->IsReady(); }
    bool IsShooting() const { return isShooting_; }
    bool IsSpawning() const { return isSpawning_; }

private:
    WeaponType type_;
    std::unique_ptr<IReloader> spawnReloader_;
    // Shared with the summonings and shots handed out, which the owner may run after this
    // weapon is gone; they then do nothing.
    std::shared_ptr<ISpawner> spawner_;
    std::unique_ptr<IReloader> shootReloader_;
    std::shared_ptr<IShooter> shooter_;
    platform::Ref<Shootable> shootable_;
    SpawnCallback spawnCallback_{};
    AttackCallback shootCallback_{};
    bool isShooting_ = false;
    bool isSpawning_ = false;
};

}  // namespace engine
