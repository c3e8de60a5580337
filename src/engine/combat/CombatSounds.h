#pragma once

#include "vocabulary/EntityType.h"

namespace platform {
class Transform;
}

namespace engine {

// The sounds of hits and health, each following the object it is played at. Played through
// the game's audio service, which must be registered.
class CombatSounds final {
public:
    CombatSounds() = delete;

    // The arrow-hit cue's variant for the kind of entity hit.
    static void PlayHitByArrow(EntityType hit, platform::Transform& at);
    // A statue cracking.
    static void PlayBroken(platform::Transform& at);
};

}  // namespace engine
