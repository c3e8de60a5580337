/*
 * Turns prewarming on before playing the effect, and skips a missing one.
 */
#include "game/hud/Prewarm.h"

#include "platform/render/ParticleSystem.h"

namespace game {

void Prewarm::Start() {
    if (platform::ParticleSystem* effect = particle.Get()) {
        effect->SetPrewarm(true);
        effect->Play();
    }
}

}  // namespace game
