/*
 * Draws the launch screen into an offscreen renderer and judges it by the colour of single pixels
 * on the progress bar: golden where the bar is filled, something else where it is empty or
 * covered. The base fixture supplies the engine; this one adds the renderer and the launch scene.
 */
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/startup/Launcher.h"
#include "game/startup/Loading.h"
#include "game/startup/StartUpTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/render/SdlRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"

namespace {

using startuptest::kFrame;

// The launch screen as the window shows it, drawn without a display.
class LauncherDrawingTest : public startuptest::StartUpTest {
protected:
    void SetUp() override {
        StartUpTest::SetUp();
        renderer = platform::SdlRenderer::CreateOffscreen(1280, 720);
        engine.SetRenderBackend(renderer.get());
        engine.scenes().RegisterScene(game::Launcher::kSceneName, [this] { launcher = &game::Launcher::Create(); });
    }
    void TearDown() override {
        // The engine holds a plain pointer to the renderer, and the renderer, a member of this
        // derived class, is destroyed before the base's engine.
        engine.SetRenderBackend(nullptr);
        StartUpTest::TearDown();
    }
    void Launch() {
        engine.scenes().LoadScene(game::Launcher::kSceneName);
        engine.Frame(kFrame);
        engine.Frame(kFrame);
    }
    // Screen pixels from the top left; the bar's group stands 190 above the lower edge.
    SDL_Color BarPixel(float fromLeftOfBar) const {
        // For 30 this is x = 640 - 281 + 12 + 30 = 401 and y = 530. A full bar is 538 wide, so at
        // 1/11 about 49 are lit: 30 lies inside, 300 beyond.
        return renderer->PixelAt(static_cast<int>(640 - 281 + 12 + fromLeftOfBar), 720 - 190);
    }
    static bool Golden(SDL_Color c) { return c.r > 200 && c.g > 150 && c.b < 140; }

    std::unique_ptr<platform::SdlRenderer> renderer;
    game::Launcher* launcher = nullptr;
};

TEST_F(LauncherDrawingTest, TheBarFillsWithProgress) {
    Launch();
    EXPECT_TRUE(Golden(BarPixel(30))) << "1/11 of the bar is lit";
    EXPECT_FALSE(Golden(BarPixel(300)));
}

TEST_F(LauncherDrawingTest, AFailureShowsItsReasonInAPanel) {
    UseStorage(true);
    Launch();
    ASSERT_TRUE(RunUntil([&] { return !launcher->failure().empty(); }, 5.0f));
    // One more frame draws the failure before the pixel is read.
    engine.Frame(kFrame);
    EXPECT_FALSE(Golden(BarPixel(30))) << "the bar gave way to the failure";
}

TEST_F(LauncherDrawingTest, TheLoadingScreenCoversEverything) {
    Launch();
    for (const auto& kept : engine.persistentScene().roots()) {
        if (auto* loading = kept->GetComponent<game::Loading>()) loading->Show([] {});
    }
    // The condition is never true, so this just runs frames for the full second, and the result is
    // ignored.
    RunUntil([] { return false; }, 1.0f);
    EXPECT_FALSE(Golden(BarPixel(30)));
}

}  // namespace
