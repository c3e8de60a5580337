#pragma once

#include "vocabulary/EntityType.h"

namespace game {
class AudioManager;
}

namespace platform {
class Transform;
}

namespace engine {

// The sounds of hits and health, each following the object it is played at, played through
// the battle's audio manager.
class CombatSounds final {
public:
    CombatSounds() = delete;

    // The arrow-hit cue's variant for the kind of entity hit.
    static void PlayHitByArrow(game::AudioManager& audio, EntityType hit, platform::Transform& at);
    // A statue cracking.
    static void PlayBroken(game::AudioManager& audio, platform::Transform& at);
};

}  // namespace engine
