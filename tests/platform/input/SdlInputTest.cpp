/*
 * Feeds hand-made SDL events to SdlInput and checks what the static Input state then reports for
 * keys, mouse, wheel, fingers and quit requests. Frame starts a new input frame, which drops the
 * edges and deltas of the last one, and then handles its events in order; held keys, buttons and
 * fingers carry over. No engine step runs in Frame, so the click tests at the end show that a UI
 * button is notified while the input is being handled.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// The screen is the headless 1280 x 720 one; SDL positions count from the top left.
class SdlInputTest : public PresentationTest {
protected:
    void SetUp() override {
        PresentationTest::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        Input::Reset();
        PresentationTest::TearDown();
    }

    // `repeat` is nonzero for the key-downs SDL sends while a key stays held.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // A `which` of 0 stands for an ordinary mouse here; SDL_TOUCH_MOUSEID marks events that SDL
    // derives from a finger.
    static SDL_Event Button(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
        e.button.which = which;
        return e;
    }
    static SDL_Event Motion(int x, int y, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
        return e;
    }
    // SDL gives finger positions as fractions of the window, 0 to 1 from the top left, unlike the
    // pixels of mouse events.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // A frame of input: what the game loop's Pump does, with these events.
    void Frame(const std::vector<SDL_Event>& events) {
        Input::BeginFrame();
        for (const SDL_Event& e : events) input.Handle(e);
    }

    SdlInput input;
};

TEST_F(SdlInputTest, KeysAreDownAndUpOnlyInTheFrameTheyArrive) {
    Frame({Key(SDL_KEYDOWN, SDLK_LEFT)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Frame({Key(SDL_KEYDOWN, SDLK_LEFT, 1)});  // the key repeating while held
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::LeftArrow));
    EXPECT_TRUE(Input::GetKey(KeyCode::LeftArrow));
    Frame({Key(SDL_KEYUP, SDLK_LEFT)});
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::LeftArrow));
    EXPECT_FALSE(Input::GetKey(KeyCode::LeftArrow));
    Frame({});
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::LeftArrow));

    // Tapped within one frame: both edges show, the key is not held.
    Frame({Key(SDL_KEYDOWN, SDLK_a), Key(SDL_KEYUP, SDLK_a), Key(SDL_KEYDOWN, SDLK_F13)});
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::anyKey()) << "keys without a name are not reported";
}

TEST_F(SdlInputTest, MousePositionsAreScreenPixelsFromTheLowerLeft) {
    Frame({Motion(0, 0)});
    // Positions are pixel centres with y turned round: SDL's (0, 0) gives 0.5 and 720 - 0.5 =
    // 719.5.
    EXPECT_EQ(Input::mousePosition(), (Vector2{0.5f, 719.5f}));
    Frame({Motion(100, 700), Button(SDL_MOUSEBUTTONDOWN, 110, 710)});
    EXPECT_EQ(Input::mousePosition(), (Vector2{110.5f, 9.5f}));
    // The button event carries a position too and moves the pointer, so the delta covers both
    // events: 110.5 - 0.5 and 9.5 - 719.5.
    EXPECT_EQ(Input::mousePositionDelta(), (Vector2{110.0f, -710.0f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // A release without a press makes no up edge, and the left button pressed a frame earlier
    // stays held.
    Frame({Button(SDL_MOUSEBUTTONUP, 110, 710, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(1)) << "never pressed";
    EXPECT_EQ(Input::mousePositionDelta(), Vector2::zero());
    EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);

    // Mouse events SDL makes from a finger are left to the finger's own events.
    Frame(
        {Motion(500, 500, SDL_TOUCH_MOUSEID), Button(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    EXPECT_EQ(Input::mousePosition(), (Vector2{110.5f, 9.5f}));
    EXPECT_TRUE(Input::GetMouseButton(0));
}

TEST_F(SdlInputTest, TheWheelCountsNotchesTheWayThePlayerTurnedIt) {
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_Event flipped = wheel;
    flipped.wheel.preciseY = 2.0f;
    flipped.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    // A flipped event has its sign reversed before the frame's sum: 1 + (-2) = -1.
    Frame({wheel, flipped});
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, -1.0f}));
    Frame({});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(SdlInputTest, FingersGoThroughTheirPhases) {
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // 0.5 of 1280 x 720 is (640, 360); fingers get no half-pixel shift.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{640, 360}));
    Frame({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.0f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // x goes from 640 to 320, and SDL's top edge is y 720 here, 360 above the start.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{-320, 360}));
    Frame({});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    Frame({Finger(SDL_FINGERUP, 7, 0.25f, 0.0f), Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f)});
    // An ended finger stays listed for the frame it lifts in and then goes. Finger 8 thereby moves
    // from index 1 to 0, so a finger must be followed by its id, not its index.
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{0, 0}));
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(SdlInputTest, ClosingTheWindowOrEscapeAsksToQuitAndLosingFocusLetsGo) {
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE)});
    EXPECT_FALSE(input.quitRequested());
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_TRUE(input.quitRequested());
    input.ClearQuitRequest();
    input.SetEscapeQuits(false);
    // Escape is still held from the earlier press, so it is released first to get a new down edge.
    Frame({Key(SDL_KEYUP, SDLK_ESCAPE), Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FALSE(input.quitRequested());
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Space has been held since the first frame. Losing focus releases keys and buttons and
    // cancels touches, even those begun in the same frame, since the real releases may go to
    // another window.
    Frame({Button(SDL_MOUSEBUTTONDOWN, 5, 5), Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), focus});
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Frame({close});
    EXPECT_TRUE(input.quitRequested());
    // The request stays set until cleared, so without this the SDL_QUIT check below would pass by
    // itself.
    input.ClearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Frame({quit});
    EXPECT_TRUE(input.quitRequested());
}

// Adds a canvas with one button whose listener counts into `clicks`, and runs a step so that the
// new components have been through a frame before the first event.
class UIClickTest : public SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // 200 x 100 canvas units in the middle of the 1280 x 720 reference screen: SDL pixels
        // x 540..740, y 310..410.
        GameObject* play = GameObject::Create("Play", &canvas->transform());
        play->AddComponent<RectTransform>()->SetSizeDelta({200, 100});
        play->AddComponent<Image>();
        // Plain `Button` would name the fixture's event helper here, hence the qualified name.
        play->AddComponent<platform::Button>()->onClick.AddListener([this] { ++clicks; });
        Step(1);
    }
    int clicks = 0;
};

TEST_F(UIClickTest, APressAndReleaseOnAButtonClicksIt) {
    struct Case {
        const char* label;
        std::vector<SDL_Event> press;
        std::vector<SDL_Event> release;
        int clicks;
    };
    // A click needs a left press or finger to start and end on the button, though not at the same
    // point: (600, 350) and (700, 400) both lie within it.
    const std::vector<Case> cases{
        {"mouse on the button", {Button(SDL_MOUSEBUTTONDOWN, 600, 350)}, {Button(SDL_MOUSEBUTTONUP, 700, 400)}, 1},
        {"finger on the button",
         {Finger(SDL_FINGERDOWN, 3, 640.0f / 1280, 0.5f)},
         {Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)},
         1},
        {"dragged off before release",
         {Button(SDL_MOUSEBUTTONDOWN, 600, 350)},
         {Button(SDL_MOUSEBUTTONUP, 100, 100)},
         0},
        {"pressed beside it, released on it",
         {Button(SDL_MOUSEBUTTONDOWN, 100, 100)},
         {Button(SDL_MOUSEBUTTONUP, 600, 350)},
         0},
        {"the right button",
         {Button(SDL_MOUSEBUTTONDOWN, 600, 350, SDL_BUTTON_RIGHT)},
         {Button(SDL_MOUSEBUTTONUP, 600, 350, SDL_BUTTON_RIGHT)},
         0},
    };
    for (const Case& c : cases) {
        // The cases share one button and one counter, so the count starts from zero for each.
        clicks = 0;
        Frame(c.press);
        Frame(c.release);
        EXPECT_EQ(clicks, c.clicks) << c.label;
    }
}

}  // namespace
