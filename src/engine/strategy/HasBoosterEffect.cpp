/*
 * Plays or stops the particle effect the component refers to, and does nothing while that
 * reference gives null.
 */
#include "engine/strategy/HasBoosterEffect.h"

#include "platform/render/ParticleSystem.h"

namespace engine {

void HasBoosterEffect::ShowBoosterEffect() {
    if (platform::ParticleSystem* effect = boosterEffect_.Get()) effect->Play();
}

void HasBoosterEffect::StopBoosterEffect() {
    if (platform::ParticleSystem* effect = boosterEffect_.Get()) effect->Stop();
}

}  // namespace engine
