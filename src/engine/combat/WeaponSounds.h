#pragma once

#include <cstdint>

#include "vocabulary/EntityType.h"

namespace game {
class AudioManager;
}

namespace platform {
class Transform;
}

namespace engine {

// The sounds of weapons and projectiles, each following the object it is played at, played
// through the battle's audio manager.
class WeaponSounds final {
public:
    // The attack cue's variant for the attacker's kind.
    static void PlayAttack(game::AudioManager& audio, EntityType attacker, platform::Transform& at);
    static void PlayWizardExplosion(game::AudioManager& audio, platform::Transform& at);
    static void PlayHitStatueByGiant(game::AudioManager& audio, platform::Transform& at);
    static void PlaySummonMinion(game::AudioManager& audio, platform::Transform& at);
    // Starts the laser's loop; the identifier to stop it with, or -1 when nothing plays.
    static std::int32_t StartLaserLoop(game::AudioManager& audio, platform::Transform& at);
    // -1 (no loop) does nothing.
    static void StopLoop(game::AudioManager& audio, std::int32_t id);
};

}  // namespace engine
