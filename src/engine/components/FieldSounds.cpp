/*
 * Plays the mining and statue cues as one-shot sounds at the given transform; no state is kept, so
 * calls may come in any order.
 */
#include "engine/components/FieldSounds.h"

#include "services/AudioManager.h"

namespace engine {

void FieldSounds::PlayDigging(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::Digging, &at);
}
void FieldSounds::PlayDropGold(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::DropGold, &at);
}
void FieldSounds::PlayStatueFall(game::AudioManager& audio, platform::Transform& at) {
    audio.PlaySound(game::Audio::StatueFall, &at);
}

}  // namespace engine
