/*
 * Asks the engine to load a scene and resets the clock settings as soon as the request is
 * accepted, without waiting for the load to end.
 */
#include "game/startup/DefaultSceneLoader.h"

#include <exception>

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace game {

platform::Task<bool> DefaultSceneLoader::Initialize() { return platform::Task<bool>::FromResult(true); }

platform::Task<void> DefaultSceneLoader::LoadSceneAsync(std::string_view sceneName) {
    platform::Engine& engine = platform::Engine::Current();
    try {
        platform::Task<void> loaded = engine.scenes().LoadSceneAsync(sceneName);
        engine.time().timeScale = 1.0f;
        engine.tweens().SetDefaultUnscaled(false);
        return loaded;
    } catch (...) {
        // A load that throws at once comes back as a failed task, so callers find errors in the
        // task alone; the clock settings then stay as they were.
        return platform::Task<void>::FromException(std::current_exception());
    }
}

}  // namespace game
