#pragma once

#include <utility>

#include "engine/entities/Soldier.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace engine {

// The giant: each attack comes down 0.7 s later on the spot where its target stood when the
// attack began, hurting every enemy within 2 units of it.
class Giant final : public Soldier {
    ENGINE_ENTITY_CLASS(Giant, Soldier)

public:
    // Editor value: played at each strike; may be unset.
    platform::ParticleSystem* AttackEffect() const { return attackEffect_.Get(); }
    void SetAttackEffect(platform::Ref<platform::ParticleSystem> effect) { attackEffect_ = std::move(effect); }

    void AnimationMove() override { Play("Moving"); }
    void AnimationPushUp() override {}
    void OnShoot(IWeapon::Fire fire) override;

protected:
    void SetupWeapon() override { SetupMeleeWeapon(); }

private:
    platform::Ref<platform::ParticleSystem> attackEffect_{};
};

}  // namespace engine
