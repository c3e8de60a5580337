#pragma once

namespace platform {

class Engine;

// Advances audio output once per frame (positional blends, fades that the device needs).
class IAudioBackend {
public:
    virtual ~IAudioBackend() = default;
    virtual void Update(Engine& engine) = 0;
};

}  // namespace platform
