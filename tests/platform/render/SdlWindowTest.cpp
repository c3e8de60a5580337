/*
 * Opens windows through SDL and checks what ends up in them: pixels, mouse coordinates, fullscreen
 * state, icon and error text. A fixture picks the video driver through an environment variable
 * before a window is opened and puts the old value back afterwards. The drawing test sends a scene
 * through the engine into the window and reads the result from the window surface, then sends a
 * click the other way, from the SDL event queue through SdlInput into Input. The remaining tests
 * hand over single events or settings and look at the window state, the returned error and the
 * captured log.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/log/Log.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/ui/Screen.h"
#include "support/TempFolder.h"

using namespace platform;
using namespace platform::testing;

namespace {

// Windows on SDL's dummy video driver: they exist in memory only and draw in software, so the
// tests need no display and never open a real window.
class SdlWindowTest : public PresentationTest {
protected:
    // The old driver name is saved before UseDriver overwrites it. Input is static state shared
    // between tests, so it is reset here and again in TearDown.
    void SetUp() override {
        PresentationTest::SetUp();
        Input::Reset();
        if (const char* driver = std::getenv("SDL_VIDEODRIVER")) savedDriver_ = driver;
        UseDriver("dummy");
    }
    // The windows are locals of the test bodies and are gone by now, so the engine is told to drop
    // its backend before anything else is torn down.
    void TearDown() override {
        engine.SetRenderBackend(nullptr);
        Input::Reset();
        if (savedDriver_) {
            UseDriver(savedDriver_->c_str());
        } else {
            unsetenv("SDL_VIDEODRIVER");
        }
        PresentationTest::TearDown();
    }

    // The last argument makes setenv replace an existing value. SDL reads the variable when its
    // video part starts, so this has to run before the window is opened.
    static void UseDriver(const char* name) { setenv("SDL_VIDEODRIVER", name, 1); }

    // Rows are stepped in bytes by pitch, which can be larger than the width times the pixel size;
    // only then is the row indexed as 32-bit pixels. This needs a window surface with four bytes
    // per pixel, and x and y must lie inside it.
    static SDL_Color WindowPixel(SDL_Window* window, int x, int y) {
        SDL_Surface* surface = SDL_GetWindowSurface(window);
        const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
        SDL_Color c{};
        SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }

    // Empty means the variable was not set at all, in which case TearDown removes it instead of
    // setting it to some text.
    std::optional<std::string> savedDriver_;
};

TEST_F(SdlWindowTest, AWindowDrawsTheGameLetterboxedAtItsLogicalSize) {
    std::string error;
    auto window = SdlWindow::Open({}, &error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(window->software()) << "the dummy driver has no hardware renderer; " << window->rendererName();
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);

    GameObject* eye = GameObject::Create("Main Camera");
    eye->transform().SetPosition({0, 0, -10});
    auto* camera = eye->AddComponent<Camera>();
    camera->SetBackgroundColor({0, 0, 1, 1});
    engine.SetRenderBackend(&window->renderBackend());
    // One unit of red in the middle: 72 pixels of the 720-pixel-high picture.
    SDL_Surface* red = SDL_CreateRGBSurfaceWithFormat(0, 100, 100, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(red, nullptr, SDL_MapRGBA(red->format, 255, 0, 0, 255));
    // The file has to exist before SetSprite names it below.
    ASSERT_EQ(IMG_SavePNG(red, (assets_ / "Red.png").string().c_str()), 0);
    SDL_FreeSurface(red);
    GameObject::Create("Sprite")->AddComponent<SpriteRenderer>()->SetSprite("Red");

    // Made square, the window keeps the 16:9 picture with bars above and below.
    SDL_SetWindowSize(window->window(), 1280, 1280);
    // Lets SDL process the size change before the step draws.
    SDL_PumpEvents();
    Step(1);
    // A 1280 by 1280 window holds a 1280 by 720 picture, leaving (1280 - 720) / 2 = 280 pixels of
    // bar at each end. The red square reaches 36 pixels from the centre, so an offset of 30 is
    // still red and 40 is already background. Rows 100 and 1200 fall in the bars, which cover 0 to
    // 279 and 1000 to 1279.
    EXPECT_TRUE(Near(WindowPixel(window->window(), 640, 640), kRed));
    EXPECT_TRUE(Near(WindowPixel(window->window(), 640 + 30, 640 - 30), kRed));
    EXPECT_TRUE(Near(WindowPixel(window->window(), 640 + 40, 640), kBlue));
    EXPECT_TRUE(Near(WindowPixel(window->window(), 640, 100), kBlack));
    EXPECT_TRUE(Near(WindowPixel(window->window(), 640, 1200), kBlack));

    // A press in the middle of the square window is the middle of the screen.
    SdlInput input(window.get());
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = SDL_GetWindowID(window->window());
    press.button.button = SDL_BUTTON_LEFT;
    press.button.x = 640;
    press.button.y = 280 + 100;  // 100 pixels below the top of the picture
    // The event goes through SDL's own queue, so Pump has to fetch it and turn window coordinates
    // into picture coordinates.
    SDL_PushEvent(&press);
    input.Pump();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_NEAR(Input::mousePosition().x, 640, 1);
    // The game's y axis counts up from the bottom: window row 380 is picture row 380 - 280 = 100
    // from the top, which is 620.
    EXPECT_NEAR(Input::mousePosition().y, 720 - 100, 1);
}

// Events are passed straight to Handle, without the queue, so each call is one key message. Only
// messages with repeat 0 may toggle; otherwise holding the key would make the window flicker
// between both modes.
TEST_F(SdlWindowTest, F11SwitchesBetweenFullscreenAndAWindow) {
    auto window = SdlWindow::Open({});
    ASSERT_NE(window, nullptr);
    SdlInput input(window.get());
    ASSERT_FALSE(window->fullscreen());
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    input.Handle(f11);
    EXPECT_TRUE(window->fullscreen());
    f11.key.repeat = 1;  // held down: no more switching
    input.Handle(f11);
    EXPECT_TRUE(window->fullscreen());
    f11.key.repeat = 0;
    input.Handle(f11);
    EXPECT_FALSE(window->fullscreen());
}

TEST_F(SdlWindowTest, TheWindowTakesItsIconAndOpensWithoutOneWhenTheFileIsMissing) {
    testsupport::TempFolder folder;
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(picture, nullptr);
    SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, 200, 40, 40, 255));
    const std::string icon = (folder.path() / "icon.png").string();
    ASSERT_EQ(IMG_SavePNG(picture, icon.c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(picture);

    ScopedLogCapture log;
    SdlWindowSettings settings;
    settings.icon = icon;
    auto window = SdlWindow::Open(settings);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->hasIcon());
    // The first window is closed before the second one is opened.
    window.reset();

    settings.icon = folder.path() / "none.png";
    window = SdlWindow::Open(settings);
    ASSERT_NE(window, nullptr) << "a missing icon is no reason to run without a window";
    EXPECT_FALSE(window->hasIcon());
    // The capture has been running since before the first window, so this covers both openings.
    EXPECT_TRUE(log.sink().texts("error").empty());
    bool said = false;
    for (const std::string& line : log.sink().texts("debug")) said = said || line.find("none.png") != std::string::npos;
    EXPECT_TRUE(said) << "the debug log names the missing icon";
}

TEST_F(SdlWindowTest, WithoutADisplayOpeningSaysWhyInOneLine) {
    ScopedLogCapture log;
    UseDriver("no_such_display");
    std::string error;
    auto window = SdlWindow::Open({}, &error);
    // The working driver is back before the zero-width case below, so that failure comes from the
    // settings and not from the driver.
    UseDriver("dummy");
    EXPECT_EQ(window, nullptr);
    EXPECT_NE(error.find("display"), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    // An assertion rather than an expectation, because the next line indexes the first entry.
    ASSERT_EQ(log.sink().texts("error").size(), 1u);
    EXPECT_EQ(log.sink().texts("error")[0], error);

    SdlWindowSettings nonsense;
    nonsense.logicalWidth = 0;
    EXPECT_EQ(SdlWindow::Open(nonsense, &error), nullptr);
    EXPECT_NE(error.find("0"), std::string::npos) << error;
}

}  // namespace
