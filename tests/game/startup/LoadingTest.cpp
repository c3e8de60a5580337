/*
 * Tests the loading screen and the scene loader on an engine whose frames are stepped by hand, so
 * the waits are simulated time and not real sleeping. One fixture builds the launch template,
 * switches its launcher off and picks the loading screen out of the persistent scene; the other
 * registers a scene that numbers its builds. A test starts a fade or a load, runs frames for as
 * long as its steps last, then checks what shows, what was called and what the task holds.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/startup/DefaultSceneLoader.h"
#include "game/startup/FrameAnimationGraphic.h"
#include "game/startup/Launcher.h"
#include "game/startup/Loading.h"
#include "game/startup/StartUpComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The loading screen of the launch template, on its own.
class LoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::RegisterStartUpComponents();
        auto prefab = engine.resources().LoadPrefab(game::Launcher::kTemplate);
        platform::GameObject* root = platform::Instantiate(*prefab);
        // Disabled before the first frame, so the launcher's own updates do not mix with what a
        // test asks of the loading screen.
        root->GetComponent<game::Launcher>()->SetEnabled(false);
        // The launch screen keeps its loading screen apart, across scene changes.
        for (const auto& kept : engine.persistentScene().roots()) {
            if (auto* found = kept->GetComponent<game::Loading>()) loading = found;
        }
        ASSERT_NE(loading, nullptr);
        engine.Frame(kFrame);
        working = loading->skeletonGraphic->Duration(game::Loading::kWorking);
    }

    void Run(float seconds) {
        // Adding a half rounds to the nearest frame: 0.2 seconds is 12 frames even when the float
        // division lands just under 12.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) engine.Frame(kFrame);
    }

    platform::Engine engine;
    game::Loading* loading = nullptr;
    float working = 0.0f;
};

TEST_F(LoadingTest, ShowRunsItsActionOnceCoveredAndASecondShowReplacesTheFirst) {
    ASSERT_GT(working, 0.0f);
    std::vector<std::string> ran;
    loading->Show([&] { ran.push_back("first"); });
    Run(0.2f);
    loading->Show([&] { ran.push_back("second"); });
    // Counted from the second Show. The first began 0.2 seconds earlier and would have run its
    // action at due - 0.2, so an empty list at due - 0.1 also proves it was dropped. The next 0.3
    // seconds bring the clock to due + 0.2.
    const float due = 0.5f + working + 0.5f;
    Run(due - 0.1f);
    EXPECT_TRUE(ran.empty()) << "not before the fade, the animation and the text";
    Run(0.3f);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_FLOAT_EQ(loading->canvasGroup->alpha(), 1.0f);
    EXPECT_FLOAT_EQ(loading->loadingText->color().a, 1.0f);
    EXPECT_TRUE(loading->canvasGroup->blocksRaycasts());
    Run(3.0f);
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(LoadingTest, HideWithoutCallbackUncoversAndLetsPressesThrough) {
    bool shown = false;
    loading->Show([&] { shown = true; });
    Run(0.5f + working + 0.6f);
    ASSERT_TRUE(shown);
    loading->Hide();
    Run(0.2f + 1.0f + 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(loading->canvasGroup->alpha(), 0.0f);
    EXPECT_FALSE(loading->canvasGroup->blocksRaycasts());
    Run(working + 1.0f);
    EXPECT_FLOAT_EQ(loading->canvasGroup->alpha(), 0.0f) << "the later Working only brings the text back";
}

TEST_F(LoadingTest, CoversAPausedGame) {
    platform::Time::SetTimeScale(0.0f);
    bool shown = false;
    loading->Show([&] { shown = true; });
    // Scaled time stands still here, so the action can run only if the fade, the animation and the
    // text go by unscaled time.
    Run(0.5f + working + 0.6f);
    EXPECT_TRUE(shown);
}

class SceneLoaderTest : public ::testing::Test {
protected:
    struct Marker final : platform::Component {
        int build = 0;
    };

    void SetUp() override {
        engine.scenes().RegisterScene("MainMenu", [this] {
            // A marker carries the number of the build that made it, which tells the old scene's
            // marker (1) from the new one's (2).
            platform::GameObject::Create("Menu")->AddComponent<Marker>()->build = ++builds;
        });
    }

    platform::Engine engine;
    game::DefaultSceneLoader loader;
    int builds = 0;
};

TEST_F(SceneLoaderTest, LoadSceneGivesTheNewScenesControllerAndResetsTheClocks) {
    engine.scenes().LoadScene("MainMenu");
    engine.Frame(kFrame);
    ASSERT_TRUE(game::SceneLoader::FindInActiveScene<Marker>());

    // Both settings are moved off the values checked at the end, so those checks cannot pass
    // unless the load puts them back.
    platform::Time::SetTimeScale(0.0f);
    engine.tweens().SetDefaultUnscaled(true);
    auto loaded = loader.LoadScene<Marker>("MainMenu");
    for (int i = 0; i < 3 && !loaded.IsCompleted(); ++i) engine.Frame(kFrame);
    ASSERT_TRUE(loaded.IsCompletedSuccessfully());
    EXPECT_EQ(builds, 2);
    ASSERT_TRUE(loaded.Result());
    EXPECT_EQ(loaded.Result()->build, 2) << "the controller of the new scene";
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_FALSE(engine.tweens().defaultUnscaled());
}

TEST_F(SceneLoaderTest, AnUnknownSceneEndsTheLoadInAnError) {
    // The call itself does not throw: the failure stays in the task, which must have ended after
    // one frame.
    auto loaded = loader.LoadScene<Marker>("Nowhere");
    engine.Frame(kFrame);
    ASSERT_TRUE(loaded.IsCompleted());
    EXPECT_TRUE(loaded.IsFaulted());
}

}  // namespace
