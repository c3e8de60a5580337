#pragma once

#include <cstdint>

#include "platform/input/TouchPhase.h"
#include "platform/math/Vector2.h"

namespace platform {

// One finger on the screen. Positions are screen pixels from the lower left.
struct Touch {
    std::int64_t fingerId = 0;
    Vector2 position;
    // Movement since the last frame.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

}  // namespace platform
