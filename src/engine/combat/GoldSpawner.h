#pragma once

#include <functional>
#include <memory>

#include "engine/combat/IReloader.h"
#include "engine/combat/IWeapon.h"

namespace engine {

// The statue's gold timer: at every reload while spawning it calls its owner, who pays out.
class GoldSpawner final : public IWeapon {
public:
    GoldSpawner(WeaponType type, std::unique_ptr<IReloader> reloader);

    // Receives no shot: the owner adds the gold itself.
    GoldSpawner& SetSpawnCallback(AttackCallback callback);

    WeaponType Type() const override { return type_; }
    bool BeginShoot(Entity* /*enemyTarget*/) override { return false; }
    bool BeginSpawn() override;
    bool EndShoot() override { return false; }
    bool EndSpawn() override;
    void Update(float delta) override;

    float Progress() const { return reloader_->Progress(); }
    bool IsSpawning() const { return isSpawning_; }

private:
    WeaponType type_;
    std::unique_ptr<IReloader> reloader_;
    AttackCallback spawnCallback_{};
    bool isSpawning_ = false;
};

}  // namespace engine
