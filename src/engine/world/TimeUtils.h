#pragma once

namespace engine {

class TimeUtils final {
public:
    // The engine's scaled time of the current frame, in seconds.
    static float GetDelta();
};

}  // namespace engine
