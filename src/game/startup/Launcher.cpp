/*
 * Runs the launch screen from its first frame to the change of scene. Start begins the service run
 * and hooks OnInitialized to its end, while Update polls the same run for progress and failure.
 * Either outcome ends the polling: isLoaded_ leads through a short tween to GoToNextScene, and a
 * filled failure_ leaves the reason on screen.
 */
#include "game/startup/Launcher.h"

#include <exception>
#include <utility>

#include <fmt/core.h>

#include "game/startup/Loading.h"
#include "game/startup/SceneLoader.h"
#include "game/startup/ServiceStartUp.h"
#include "services/ServiceLocator.h"
#include "services/TaskExtensions.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Rethrows the stored error to reach its text. An exception with an empty text, or one not derived
// from std::exception, gives the fallback, so the result is never empty. Update relies on that,
// since an empty failure_ means no failure.
std::string ReasonOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        if (*e.what() != '\0') return e.what();
    } catch (...) {
    }
    return "an unknown error";
}

}  // namespace

Launcher& Launcher::Create() {
    auto prefab = platform::Engine::Current().resources().LoadPrefab(kTemplate);
    return platform::Instantiate(*prefab)->RequireComponent<Launcher>();
}

// Progress 0.5 gives 269, and 0.01 gives 5.38, which is raised to 20; 0 stays 0, so the bar starts
// with no width.
float Launcher::BarWidth(float p) {
    const float width = p * kBarWidth;
    return width > 0.0f && width < kMinBarWidth ? kMinBarWidth : width;
}

void Launcher::ShowProgress(float p) {
    auto& rect = progress->gameObject().RequireComponent<platform::RectTransform>();
    rect.SetSizeDelta({BarWidth(p), rect.sizeDelta().y});
}

void Launcher::Awake() {
    loading->SetName("loading");
    // Taken out of the launch screen's hierarchy, so that it does not go when that is destroyed
    // with its scene.
    loading->transform().SetParent(nullptr, false);
    platform::Engine::Current().DontDestroyOnLoad(loading.Get());
    if (failurePanel) failurePanel->SetActive(false);
    if (quitButton) {
        quitButton->onClick.AddListener([this] {
            if (onQuit_) onQuit_();
        });
    }
}

void Launcher::Start() {
    platform::Time::SetTargetFrameRate(kFrameRate);
    versionText->SetText(
        fmt::format("Version {0} - Build {1}", platform::Application::version(), platform::Application::buildNumber()));
    startUp_ = ServiceStartUp::Initialize();
    // The run can outlast this screen, so the continuation holds a Ref and checks it rather than
    // using a bare this.
    TaskExtensions::Forget(TaskExtensions::Then(startUp_, [self = platform::Ref<Launcher>(this)] {
        if (self) self->OnInitialized();
    }));
}

void Launcher::Update() {
    if (isLoaded_ || !failure_.empty()) return;
    ShowProgress(ServiceStartUp::InitializationProgress());
    if (startUp_.IsValid() && startUp_.IsFaulted()) ShowFailure(ReasonOf(startUp_.Exception()));
}

void Launcher::OnInitialized() {
    ShowProgress(1.0f);
    isLoaded_ = true;
    // The locator is filled only at the end of the run, so this cannot be done earlier, in Awake
    // or Start.
    ServiceLocator::Resolve<SceneLoader>().SetLoading(platform::Ref<Loading>(loading->GetComponent<Loading>()));
    auto& tweens = platform::Engine::Current().tweens();
    // Half a second of waiting and half a second of movement put the scene change about 1 s after
    // start-up ends. The link ties the sequence to this object, which the callback uses through
    // this.
    tweens.CreateSequence()
        .AppendInterval(kBarWaitSeconds)
        .Append(tweens.MoveLocal(loadingBar->transform(), {0.0f, kBarMoveY, 0.0f}, kBarMoveSeconds)
                    .SetRelative()
                    .SetEase(platform::Ease::InOutCubic))
        .AppendCallback([this] { GoToNextScene(); })
        .SetLink(platform::Ref<platform::Object>(&gameObject()));
}

void Launcher::GoToNextScene() {
    platform::Task<void> loaded = ServiceLocator::Resolve<SceneLoader>().LoadSceneAsync(nextScene_);
    if (nextSceneLoaded_) loaded = loaded.Then(nextSceneLoaded_);
    TaskExtensions::Forget(loaded);
}

void Launcher::ShowFailure(std::string reason) {
    failure_ = std::move(reason);
    if (loadingBar) loadingBar->gameObject().SetActive(false);
    // The template's text wraps to its rect.
    if (failureText) failureText->SetText("The game could not start:\n" + failure_);
    if (failurePanel) failurePanel->SetActive(true);
}

}  // namespace game
