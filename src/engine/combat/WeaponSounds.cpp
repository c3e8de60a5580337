#include "engine/combat/WeaponSounds.h"

#include "services/AudioManager.h"
#include "services/ServiceLocator.h"

namespace engine {

namespace {

game::AudioManager& Audio() { return game::ServiceLocator::Resolve<game::AudioManager>(); }

}  // namespace

void WeaponSounds::PlayAttack(EntityType attacker, platform::Transform& at) {
    Audio().PlaySound(game::Audio::Attack, attacker, &at);
}

void WeaponSounds::PlayWizardExplosion(platform::Transform& at) { Audio().PlaySound(game::Audio::WizardExplosion, &at); }

void WeaponSounds::PlayHitStatueByGiant(platform::Transform& at) {
    Audio().PlaySound(game::Audio::HitStatueByGiant, &at);
}

void WeaponSounds::PlaySummonMinion(platform::Transform& at) { Audio().PlaySound(game::Audio::SummonMinion, &at); }

std::int32_t WeaponSounds::StartLaserLoop(platform::Transform& at) {
    return Audio().PlayLoopSound(game::Audio::Laser, &at);
}

void WeaponSounds::StopLoop(std::int32_t id) { Audio().StopLoopSound(id); }

}  // namespace engine
