#pragma once

#include <string_view>

#include "services/IService.h"
#include "services/RegisterService.h"
#include "platform/async/Task.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/scene/Scene.h"

namespace game {

class Loading;

// Changes scene by name and hands back the new scene's controller, so that the caller can go on
// with it. It also holds the loading screen, which the launch screen gives it once start-up has
// finished and which survives every scene change.
class SceneLoader : public IService {
public:
    static constexpr RegisterService Registration{"SceneLoader"};

    // Loads `sceneName` in place of the current scene (everything not kept across scene changes
    // goes). The task ends in an error for a scene that is not registered or fails to build.
    virtual platform::Task<void> LoadSceneAsync(std::string_view sceneName) = 0;

    // The same, ending with the first T of the new scene (null when it has none).
    template <class T>
    platform::Task<platform::Ref<T>> LoadScene(std::string_view sceneName) {
        return LoadSceneAsync(sceneName).Then([] { return FindInActiveScene<T>(); });
    }

    // Null until the launch screen sets it.
    Loading* GetLoading() const { return loading_.Get(); }
    void SetLoading(platform::Ref<Loading> loading) { loading_ = loading; }

    // The first T in the active scene, inactive objects included.
    template <class T>
    static platform::Ref<T> FindInActiveScene() {
        for (const auto& root : platform::Engine::Current().activeScene().roots()) {
            if (T* found = root->GetComponentInChildren<T>(true)) return platform::Ref<T>(found);
        }
        return platform::Ref<T>();
    }

private:
    platform::Ref<Loading> loading_{};
};

}  // namespace game
