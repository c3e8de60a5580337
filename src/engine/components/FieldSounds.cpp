#include "engine/components/FieldSounds.h"

#include "services/AudioManager.h"
#include "services/ServiceLocator.h"

namespace engine {

namespace {

void Play(game::Audio audio, platform::Transform& at) {
    game::ServiceLocator::Resolve<game::AudioManager>().PlaySound(audio, &at);
}

}  // namespace

void FieldSounds::PlayDigging(platform::Transform& at) { Play(game::Audio::Digging, at); }
void FieldSounds::PlayDropGold(platform::Transform& at) { Play(game::Audio::DropGold, at); }
void FieldSounds::PlayStatueFall(platform::Transform& at) { Play(game::Audio::StatueFall, at); }

}  // namespace engine
