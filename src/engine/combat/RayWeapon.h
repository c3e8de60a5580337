#pragma once

#include <cstdint>
#include <memory>

#include "engine/combat/ICaster.h"
#include "engine/combat/IWeapon.h"
#include "platform/core/Ref.h"

namespace game {
class AudioManager;
}

namespace engine {

class Shootable;

// The statue's laser: while shooting, its caster keeps the ray alive and its loop sound plays.
// It has no reloader; the ray damages whatever enters it.
class RayWeapon final : public IWeapon {
public:
    RayWeapon(WeaponType type, std::unique_ptr<ICaster> caster, Shootable& shootable);

    WeaponType Type() const override { return type_; }
    // Starts the sound and the ray; the target is ignored.
    bool BeginShoot(Entity* enemyTarget) override;
    bool BeginSpawn() override { return false; }
    bool EndShoot() override;
    bool EndSpawn() override { return false; }
    void Update(float delta) override;

    bool IsShooting() const { return isShooting_; }
    // The loop sound's identifier; -1 while none plays.
    std::int32_t SoundLoopIndex() const { return soundLoopIndex_; }

private:
    WeaponType type_;
    std::unique_ptr<ICaster> caster_;
    platform::Ref<Shootable> shootable_;
    bool isShooting_ = false;
    std::int32_t soundLoopIndex_ = -1;
    // The loop is stopped where it was started, even once the shooter has left the world.
    game::AudioManager* loopAudio_ = nullptr;
};

}  // namespace engine
