#pragma once

namespace platform {

class Engine;

// Draws the scenes at the end of each frame; the null backend (none set) draws nothing.
class IRenderBackend {
public:
    virtual ~IRenderBackend() = default;
    virtual void Render(Engine& engine) = 0;
};

}  // namespace platform
