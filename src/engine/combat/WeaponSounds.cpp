/*
 * Turns each weapon event into its audio cue, played by the given manager at the given transform.
 * One-shot cues need no follow-up, while the laser loop hands back an identifier that the caller
 * must keep for StopLoop.
 */
#include "engine/combat/WeaponSounds.h"

#include "services/AudioManager.h"

namespace engine {

void WeaponSounds::PlayAttack(game::AudioManager& audio, EntityType attacker, platform::Transform& at) {
    audio.PlaySound(game::Audio::Attack, attacker, &at);
}

void WeaponSounds::PlayWizardExplosion(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::WizardExplosion, &at);
}

void WeaponSounds::PlayHitStatueByGiant(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::HitStatueByGiant, &at);
}

void WeaponSounds::PlaySummonMinion(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::SummonMinion, &at);
}

std::int32_t WeaponSounds::StartLaserLoop(game::AudioManager& audio, platform::Transform& at) {
    return audio.PlayLoopSound(game::Audio::Laser, &at);
}

// Pass the manager that started the loop, as the identifier came from it.
void WeaponSounds::StopLoop(game::AudioManager& audio, std::int32_t id) { audio.StopLoopSound(id); }

}  // namespace engine
