/*
 * Passes two cues to the caller's audio manager; only the arrow hit also tells it which kind of
 * entity was struck.
 */
#include "engine/combat/CombatSounds.h"

#include "services/AudioManager.h"

namespace engine {

void CombatSounds::PlayHitByArrow(game::AudioManager& audio, EntityType hit, platform::Transform& at) {
    audio.PlaySound(game::Audio::HitByArrow, hit, &at);
}

void CombatSounds::PlayBroken(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::Broken, &at);
}

}  // namespace engine
