#pragma once

namespace platform {

class Engine;

// Scenes registered by name with a builder; loads complete at the end of a frame.
class SceneManager final {
public:
    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Called by the engine at the end of each frame.
    void CompletePendingLoad();

private:
    Engine& engine_;
};

}  // namespace platform
