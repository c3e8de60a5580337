#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace platform {

// How the renderer draws one kind of particle effect: a few soft puffs, each living the effect's
// startLifetime from its emission, coloured and sized from start to end over that life. Sizes,
// offsets and speeds are world units (per second for speeds) at the effect's scale 1.
struct ParticleStyle {
    // Puffs alive at once while the effect emits.
    int count = 8;
    Color startColor = Color::white().WithAlpha(0.8f);
    Color endColor = Color::white().WithAlpha(0.0f);
    Vector2 startSize{0.2f, 0.2f};
    Vector2 endSize{0.4f, 0.4f};
    // Half-extents of the box a puff starts in, around the effect's position.
    Vector2 startOffset{0.1f, 0.1f};
    Vector2 velocity{0.0f, 0.5f};
    // Largest extra speed in a random direction.
    float spread = 0.3f;
    // Downward pull.
    float gravity = 0.0f;
};

}  // namespace platform
