/*
 * Fills a table of particle looks by effect name and answers lookups from it, with a plain style
 * for unknown names. The constructor enters the built-in looks, which Set can later replace or
 * extend.
 */
#include "platform/render/ParticleStyles.h"

#include "platform/log/Log.h"

namespace platform {

ParticleStyles::ParticleStyles() {
    // Each block sets only what differs from the ParticleStyle defaults; gravity, for one, stays 0
    // here.
    ParticleStyle booster;
    booster.count = 10;
    booster.startColor = {1.0f, 0.86f, 0.3f, 0.95f};
    booster.endColor = {1.0f, 0.6f, 0.1f, 0.0f};
    booster.startSize = {0.16f, 0.16f};
    booster.endSize = {0.06f, 0.06f};
    booster.startOffset = {0.35f, 0.15f};
    booster.velocity = {0.0f, 1.2f};
    booster.spread = 0.3f;
    styles_["Booster"] = booster;

    ParticleStyle dig;
    dig.count = 8;
    dig.startColor = {0.6f, 1.0f, 0.4f, 0.9f};
    dig.endColor = {0.3f, 0.85f, 0.2f, 0.0f};
    dig.startSize = {0.12f, 0.12f};
    dig.endSize = {0.22f, 0.22f};
    dig.startOffset = {0.3f, 0.2f};
    dig.velocity = {0.0f, 0.8f};
    dig.spread = 0.5f;
    styles_["DigSpeed"] = dig;

    ParticleStyle giant;
    giant.count = 10;
    giant.startColor = {0.78f, 0.65f, 0.48f, 0.9f};
    giant.endColor = {0.6f, 0.52f, 0.42f, 0.0f};
    giant.startSize = {0.3f, 0.3f};
    giant.endSize = {0.75f, 0.75f};
    giant.startOffset = {0.2f, 0.05f};
    giant.velocity = {0.0f, 0.6f};
    giant.spread = 2.0f;
    giant.gravity = 2.5f;
    styles_["GiantStrike"] = giant;

    // Starts as a copy of the giant's look, so start offset, velocity and gravity carry over. A
    // change to those above changes this effect too.
    ParticleStyle boss = giant;
    boss.count = 12;
    boss.startColor = {1.0f, 0.5f, 0.2f, 0.95f};
    boss.endColor = {0.45f, 0.2f, 0.1f, 0.0f};
    boss.startSize = {0.4f, 0.4f};
    boss.endSize = {1.0f, 1.0f};
    boss.spread = 2.6f;
    styles_["BossStrike"] = boss;

    ParticleStyle sun;
    sun.count = 6;
    sun.startColor = {1.0f, 0.96f, 0.65f, 0.75f};
    sun.endColor = {1.0f, 0.88f, 0.4f, 0.0f};
    // Much taller than wide, which makes the puffs read as a column instead of dots.
    sun.startSize = {0.8f, 6.0f};
    sun.endSize = {1.3f, 6.5f};
    sun.startOffset = {0.15f, 0.0f};
    sun.velocity = {0.0f, 0.2f};
    sun.spread = 0.05f;
    styles_["SunBeam"] = sun;
}

// The reference points into the map or at the fallback, so a later Set for a listed effect shows
// through it.
const ParticleStyle& ParticleStyles::Find(std::string_view effect) {
    if (auto it = styles_.find(effect); it != styles_.end()) return it->second;
    // emplace reports true only on the first insertion of a name, which limits the log to one line
    // per unknown effect even when it is looked up repeatedly.
    if (reported_.emplace(effect).second) {
        Log::Error().error("particle effect \"{}\" has no look of its own; drawing plain puffs", effect);
    }
    return fallback_;
}

}  // namespace platform
