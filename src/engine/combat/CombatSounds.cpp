#include "engine/combat/CombatSounds.h"

#include "services/AudioManager.h"
#include "services/ServiceLocator.h"

namespace engine {

void CombatSounds::PlayHitByArrow(EntityType hit, platform::Transform& at) {
    game::ServiceLocator::Resolve<game::AudioManager>().PlaySound(game::Audio::HitByArrow, hit, &at);
}

void CombatSounds::PlayBroken(platform::Transform& at) {
    game::ServiceLocator::Resolve<game::AudioManager>().PlaySound(game::Audio::Broken, &at);
}

}  // namespace engine
