#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

// The launch screen: it starts the services' start-up run, shows its progress on a bar and the
// version, keeps the loading screen for every later scene and, once start-up has finished,
// moves the bar away and goes on to the next scene. A start-up that fails shows its reason with
// a Quit button instead of a bar that never fills.
class Launcher final : public platform::Component {
public:
    static constexpr const char* kSceneName = "Launcher";
    static constexpr const char* kTemplate = "Prefabs/Launcher/Launcher";
    static constexpr const char* kSceneAfterLaunch = "MainMenu";
    static constexpr float kBarWidth = 538.0f;
    static constexpr float kMinBarWidth = 20.0f;
    static constexpr float kBarWaitSeconds = 0.5f;
    static constexpr float kBarMoveSeconds = 0.5f;
    static constexpr float kBarMoveY = -90.0f;
    static constexpr int kFrameRate = 60;

    // Set in the template.
    platform::Ref<platform::GameObject> loading{};
    platform::Ref<platform::RectTransform> loadingBar{};
    platform::Ref<platform::Image> progress{};
    platform::Ref<platform::Text> versionText{};
    platform::Ref<platform::GameObject> failurePanel{};
    platform::Ref<platform::Text> failureText{};
    platform::Ref<platform::Button> quitButton{};

    // Builds the launch screen from its template in the active scene.
    static Launcher& Create();

    // The width the bar shows for progress `p`: p × 538, but never less than 20 once above 0.
    static float BarWidth(float p);
    void ShowProgress(float p);

    bool isLoaded() const { return isLoaded_; }
    // The reason start-up failed; empty while it has not.
    const std::string& failure() const { return failure_; }
    // What Quit on the failure screen does (the program decides how to end).
    void SetQuitHandler(std::function<void()> handler) { onQuit_ = std::move(handler); }
    // The scene start-up leads to, and what is done once it has loaded.
    void SetNextScene(std::string scene, std::function<void()> loaded = {}) {
        nextScene_ = std::move(scene);
        nextSceneLoaded_ = std::move(loaded);
    }

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void OnInitialized();
    void ShowFailure(std::string reason);
    void GoToNextScene();

    bool isLoaded_ = false;
    platform::Task<void> startUp_;
    std::string failure_;
    std::function<void()> onQuit_;
    std::string nextScene_ = kSceneAfterLaunch;
    std::function<void()> nextSceneLoaded_;
};

}  // namespace game
