#pragma once

#include <SDL_rect.h>

#include "platform/math/Vector3.h"

namespace platform {

// World points to output pixels (y down) for an orthographic view whose lower left is
// (left, bottom).
struct WorldProjection {
    float left = 0.0f;
    float bottom = 0.0f;
    float pixelsPerUnitX = 1.0f;
    float pixelsPerUnitY = 1.0f;
    float outputWidth = 0.0f;
    float outputHeight = 0.0f;

    SDL_FPoint operator()(Vector3 world) const {
        return {(world.x - left) * pixelsPerUnitX, outputHeight - (world.y - bottom) * pixelsPerUnitY};
    }
};

}  // namespace platform
