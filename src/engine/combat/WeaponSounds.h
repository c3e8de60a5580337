#pragma once

#include <cstdint>

#include "vocabulary/EntityType.h"

namespace platform {
class Transform;
}

namespace engine {

// The sounds of weapons and projectiles, each following the object it is played at.
class WeaponSounds final {
public:
    // The attack cue's variant for the attacker's kind.
    static void PlayAttack(EntityType attacker, platform::Transform& at);
    static void PlayWizardExplosion(platform::Transform& at);
    static void PlayHitStatueByGiant(platform::Transform& at);
    static void PlaySummonMinion(platform::Transform& at);
    // Starts the laser's loop; the identifier to stop it with, or -1 when nothing plays.
    static std::int32_t StartLaserLoop(platform::Transform& at);
    // -1 (no loop) does nothing.
    static void StopLoop(std::int32_t id);
};

}  // namespace engine
