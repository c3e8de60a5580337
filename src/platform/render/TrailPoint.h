#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// Where a trail's object was, and when (the engine's scaled clock, seconds).
struct TrailPoint {
    Vector3 position;
    double time = 0.0;
};

}  // namespace platform
