#pragma once

#include <cstdint>
#include <utility>

#include "engine/entities/Soldier.h"
#include "vocabulary/ActionAnimation.h"
#include "platform/core/Ref.h"

namespace platform {
class ParticleSystem;
}

namespace engine {

// The boss: strikes an area as the giant does, with one of two blows at random and a stomp
// (Attack3, with its foot effect) every sixth attack.
class Boss final : public Soldier {
    ENGINE_ENTITY_CLASS(Boss, Soldier)

public:
    // Editor values, each may be unset: the effect of Attack1 and Attack2, and of the stomp.
    platform::ParticleSystem* AttackEffect() const { return attackEffect_.Get(); }
    void SetAttackEffect(platform::Ref<platform::ParticleSystem> effect) { attackEffect_ = std::move(effect); }
    platform::ParticleSystem* FootEffect() const { return footEffect_.Get(); }
    void SetFootEffect(platform::Ref<platform::ParticleSystem> effect) { footEffect_ = std::move(effect); }

    // Attacks since the last stomp.
    std::int32_t NumAttack() const { return numAttack_; }

    // Its walk is a skeletal request, which shows nothing.
    void AnimationMove() override;
    void AnimationPushUp() override {}
    void OnShoot(IWeapon::Fire fire) override;

protected:
    void SetupWeapon() override { SetupMeleeWeapon(); }

private:
    ActionAnimation ChooseAttack();

    platform::Ref<platform::ParticleSystem> attackEffect_{};
    platform::Ref<platform::ParticleSystem> footEffect_{};
    std::int32_t numAttack_ = 0;
};

}  // namespace engine
