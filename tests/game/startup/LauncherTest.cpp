/*
 * Follows the launch screen from its first frame to the next scene or to a failure. Launch loads
 * it, the screen starts the services on its own, and the tests join that run by calling
 * ServiceStartUp::Initialize, which gives back the same task. RunUntil then steps frames until a
 * condition holds. On success the bar fills, moves down and the next scene loads a second later;
 * on failure the panel stays and quitting goes through the handler.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "game/startup/Launcher.h"
#include "game/startup/Loading.h"
#include "game/startup/SceneLoader.h"
#include "game/startup/StartUpTestSupport.h"
#include "services/ServiceLocator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using game::Launcher;
using startuptest::kFrame;

class LauncherTest : public startuptest::StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        engine.scenes().RegisterScene(Launcher::kSceneName, [this] {
            // A Ref turns false when the launch screen is destroyed with its scene, which a test
            // relies on; a raw pointer would dangle.
            launcher = platform::Ref<Launcher>(&Launcher::Create());
            launcher->SetQuitHandler([this] { ++quits; });
        });
        engine.scenes().RegisterScene(Launcher::kSceneAfterLaunch, [this] {
            nextSceneAt = platform::Time::unscaledTime();
            platform::GameObject::Create("Battle");
        });
    }

    // The scene loads at the end of one frame and the launch screen starts in the next.
    void Launch() {
        engine.scenes().LoadScene(Launcher::kSceneName);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
        ASSERT_TRUE(launcher);
    }

    float BarWidth() const { return launcher->progress->gameObject().GetComponent<platform::RectTransform>()->sizeDelta().x; }

    platform::Ref<Launcher> launcher{};
    std::optional<float> nextSceneAt;
    int quits = 0;
};

TEST(LauncherBar, WidthIsProgressTimes538WithTwentyAsTheLeastAboveZero) {
    struct Case {
        float progress;
        float width;
    };
    // 0.01 * 538 is 5.38 and is raised to 20, while 0 stays 0. 1/11 gives 48.909, already above
    // the least width.
    for (const Case c : {Case{0.0f, 0.0f}, Case{0.01f, 20.0f}, Case{1.0f / 11.0f, 48.909f}, Case{0.5f, 269.0f},
                         Case{1.0f, 538.0f}}) {
        EXPECT_NEAR(Launcher::BarWidth(c.progress), c.width, 1e-3f) << c.progress;
    }
}

TEST_F(LauncherTest, ShowsVersionAndProgressThenMovesTheBarAwayAndLoadsTheNextSceneASecondLater) {
    Launch();
    EXPECT_TRUE(launcher->versionText->text().starts_with("Version ")) << launcher->versionText->text();
    EXPECT_NE(launcher->versionText->text().find(" - Build "), std::string::npos);
    EXPECT_EQ(platform::Time::targetFrameRate(), Launcher::kFrameRate);
    EXPECT_EQ(launcher->loading->name(), "loading");
    EXPECT_EQ(launcher->loading->scene(), &engine.persistentScene());

    const auto run = game::ServiceStartUp::Initialize();
    EXPECT_EQ(game::ServiceStartUp::Initialize().state(), run.state()) << "the launch screen started it";
    EXPECT_NEAR(BarWidth(), 538.0f / 11.0f, 1e-3f);
    float loadedAt = 0.0f;
    ASSERT_TRUE(RunUntil([&] {
        // Takes the time at the first check that finds the run complete; 0 marks it as not yet
        // taken.
        if (run.IsCompleted() && loadedAt == 0.0f) loadedAt = platform::Time::unscaledTime();
        return nextSceneAt.has_value();
    }));
    // Completion is noticed between frames, so the measured second may be up to one frame short;
    // three frames are allowed on the other side.
    EXPECT_GE(*nextSceneAt - loadedAt, 1.0f - kFrame);
    EXPECT_LE(*nextSceneAt - loadedAt, 1.0f + 3 * kFrame);
    EXPECT_FALSE(launcher) << "the launch screen went with its scene";

    auto* loading = game::ServiceLocator::Resolve<game::SceneLoader>().GetLoading();
    ASSERT_NE(loading, nullptr) << "the loading screen outlives the launch screen";
    EXPECT_EQ(loading->gameObject().name(), "loading");
}

TEST_F(LauncherTest, BarEndsFullAndMovesDownNinety) {
    Launch();
    const auto run = game::ServiceStartUp::Initialize();
    // Read before start-up completes, because the bar moves down only after that.
    const float barY = launcher->loadingBar->transform().localPosition().y;
    ASSERT_TRUE(RunUntil([&] { return run.IsCompleted(); }));
    // The launch screen gets a frame after completion to notice it and fill the bar.
    engine.Frame(kFrame);
    EXPECT_TRUE(launcher->isLoaded());
    EXPECT_FLOAT_EQ(BarWidth(), 538.0f);
    // The condition reads the bar through launcher, so it has to come true before the next scene
    // removes the launch screen about a second after loading.
    ASSERT_TRUE(RunUntil([&] { return std::abs(launcher->loadingBar->transform().localPosition().y - (barY - 90.0f)) < 1e-3f; }, 1.2f));
}

TEST_F(LauncherTest, AFailedStartUpShowsTheReasonAndQuitsOnRequest) {
    // Has to precede Launch, since the launch screen begins start-up itself.
    UseStorage(true);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !launcher->failure().empty(); }, 5.0f));
    EXPECT_EQ(launcher->failure(), startuptest::BrokenStorage::kReason);
    EXPECT_TRUE(launcher->failurePanel->activeInHierarchy());
    EXPECT_FALSE(launcher->loadingBar->gameObject().activeInHierarchy());
    EXPECT_NE(launcher->failureText->text().find("/nowhere/prefs.sqlite3"), std::string::npos);
    EXPECT_NE(launcher->failureText->text().find("make the folder"), std::string::npos);
    EXPECT_FALSE(launcher->isLoaded());

    bool logged = false;
    for (const std::string& line : logs.sink().texts("error")) logged |= line.find("/nowhere/prefs.sqlite3") != std::string::npos;
    EXPECT_TRUE(logged) << "the reason goes to the error log";

    // Runs two full seconds, as the condition never holds: longer than the one second after which
    // a successful start would load the next scene.
    RunUntil([] { return false; }, 2.0f);
    EXPECT_FALSE(nextSceneAt) << "the next scene never loads";
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(launcher->quitButton->Click());
    EXPECT_EQ(quits, 1);
}

}  // namespace
