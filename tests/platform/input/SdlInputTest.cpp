/*
 * Feeds hand-built SDL events through SdlInput and checks what comes out in the static Input
 * state, the key router and the UI components. Frame() stands for one turn of the game loop: it
 * starts a new input frame and then handles the given events in order. Tests of the UI also call
 * Step(1) before they read what a component shows. Input and KeyRouter are shared by the whole
 * process, so the base fixture resets Input on both sides of a test and clears the router after
 * it. UIClickTest and InputFieldTest add a canvas with one control in the middle of the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include <SDL.h>

#include "platform/core/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/KeyRouter.h"
#include "platform/input/SdlInput.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/RectTransform.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

// The screen is the headless 1280 x 720 one; SDL positions count from the top left.
class SdlInputTest : public PresentationTest {
protected:
    // Input is static, so a key or finger left down by an earlier test would otherwise still be
    // down here.
    void SetUp() override {
        PresentationTest::SetUp();
        Input::Reset();
    }
    // The handlers that tests give the router capture locals or the fixture itself, so they must
    // not be called once the test is over.
    void TearDown() override {
        Input::Reset();
        KeyRouter::Instance().Clear();
        PresentationTest::TearDown();
    }

    // A non-zero repeat marks the key-down events that the system sends while a key stays held.
    static SDL_Event Key(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = sym;
        e.key.repeat = repeat;
        return e;
    }
    // The which argument is the id of the mouse. SDL_TOUCH_MOUSEID there marks an event that SDL
    // made from a finger.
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
    // Finger positions are fractions of the window from 0 to 1, counted from the top left, and not
    // pixels as for Button and Motion.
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
        // The new frame has to begin before the events are handled: it ends the up and down edges
        // and the movement of the last frame, and would wipe those of this one if it came later.
        Input::BeginFrame();
        for (const SDL_Event& e : events) input.Handle(e);
    }

    // The event holds its UTF-8 text in a fixed array, so the copy is bounded by the array's size
    // and longer text would be cut.
    static SDL_Event Typed(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
        return e;
    }
    // Text an input method is still composing, which arrives apart from the finished text of
    // Typed().
    static SDL_Event Composing(const char* text) {
        SDL_Event e{};
        e.type = SDL_TEXTEDITING;
        SDL_strlcpy(e.edit.text, text, sizeof(e.edit.text));
        return e;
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
    // A is up again by now, so F13, which is still down, is the one key that could make anyKey()
    // true.
    EXPECT_FALSE(Input::anyKey()) << "keys without a name are not reported";
}

TEST_F(SdlInputTest, MousePositionsAreScreenPixelsFromTheLowerLeft) {
    Frame({Motion(0, 0)});
    // A position is the centre of its pixel with y turned round: SDL's (0, 0) becomes x = 0.5 and
    // y = 720 - 0 - 0.5 = 719.5.
    EXPECT_EQ(Input::mousePosition(), (Vector2{0.5f, 719.5f}));
    Frame({Motion(100, 700), Button(SDL_MOUSEBUTTONDOWN, 110, 710)});
    // The press carries a position of its own and replaces that of the motion before it: y is 720
    // - 710 - 0.5 = 9.5.
    EXPECT_EQ(Input::mousePosition(), (Vector2{110.5f, 9.5f}));
    // The delta spans the whole frame and not just the last event: 110.5 - 0.5 = 110 and 9.5 -
    // 719.5 = -710.
    EXPECT_EQ(Input::mousePositionDelta(), (Vector2{110.0f, -710.0f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    // The right button is index 1. Its release must leave the left button held, and without a
    // press before it makes no up edge.
    Frame({Button(SDL_MOUSEBUTTONUP, 110, 710, SDL_BUTTON_RIGHT)});
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonUp(1)) << "never pressed";
    EXPECT_EQ(Input::mousePositionDelta(), Vector2::zero());
    // An index out of range throws instead of reading as a button that is not held.
    EXPECT_THROW(Input::GetMouseButton(3), std::out_of_range);

    // Mouse events SDL makes from a finger are left to the finger's own events.
    Frame(
        {Motion(500, 500, SDL_TOUCH_MOUSEID), Button(SDL_MOUSEBUTTONUP, 500, 500, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)});
    // Neither the motion nor the release counted. Taking them would report one finger twice, as a
    // touch and as a mouse.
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
    Frame({wheel, flipped});
    // A flipped event has its sign turned back before it is added, so the two events of the frame
    // give 1 - 2 = -1.
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.0f, -1.0f}));
    Frame({});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2::zero());
}

TEST_F(SdlInputTest, FingersGoThroughTheirPhases) {
    Frame({Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)});
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    // The fractions are scaled to the screen and y is turned round: 0.5 * 1280 = 640 and (1 - 0.5)
    // * 720 = 360.
    EXPECT_EQ(Input::GetTouch(0).position, (Vector2{640, 360}));
    Frame({Finger(SDL_FINGERMOTION, 7, 0.25f, 0.0f)});
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The finger is now at (320, 720), so it moved by 320 - 640 = -320 and 720 - 360 = 360.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, (Vector2{-320, 360}));
    Frame({});
    // A finger without an event in this frame stays in the list and is reported as resting.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2::zero());
    // A lifted finger stays listed for the frame in which it ends, so both fingers are counted
    // here.
    Frame({Finger(SDL_FINGERUP, 7, 0.25f, 0.0f), Finger(SDL_FINGERDOWN, 8, 0.0f, 1.0f)});
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).position, (Vector2{0, 0}));
    Frame({});
    ASSERT_EQ(Input::touchCount(), 1);
    // Finger 7 is gone and finger 8 has moved from index 1 to 0. An index is good for one frame;
    // fingerId is what follows a finger.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 8);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(SdlInputTest, ClosingTheWindowAsksToQuitAndLosingFocusLetsGo) {
    Frame({Key(SDL_KEYDOWN, SDLK_SPACE), Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FALSE(input.quitRequested()) << "Esc is the screens' to decide";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));

    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Focus is lost after the press and the touch in the same frame, so what has only just gone
    // down must be let go as well. A window without focus may not hear of the releases.
    Frame({Button(SDL_MOUSEBUTTONDOWN, 5, 5), Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), focus});
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
    // The key held since the last frame gets a proper up edge, so code that waits for the release
    // still sees it.
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetMouseButton(0));
    // The phase is Canceled and not Ended, so a touch cut short can be told from a finger that was
    // lifted.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);

    SDL_Event close{};
    close.type = SDL_WINDOWEVENT;
    close.window.event = SDL_WINDOWEVENT_CLOSE;
    Frame({close});
    EXPECT_TRUE(input.quitRequested());
    // The request stays until it is cleared. Clearing it here lets SDL_QUIT prove itself apart
    // from the window's close event.
    input.ClearQuitRequest();
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Frame({quit});
    EXPECT_TRUE(input.quitRequested());
}

// One button on a canvas, with its clicks counted. The table tests reuse the same button, so its
// state carries over from case to case.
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
        // The type needs its namespace, because the fixture's helper function Button() hides the
        // plain name.
        button = play->AddComponent<platform::Button>();
        button->onClick.AddListener([this] { ++clicks; });
        Step(1);
    }
    int clicks = 0;
    platform::Button* button = nullptr;
};

TEST_F(UIClickTest, APressAndReleaseOnAButtonClicksIt) {
    // The press and the release go in as two frames, and clicks is how many clicks the pair must
    // cause. One is due when a finger or the left mouse button both goes down and comes up on the
    // button.
    struct Case {
        const char* label;
        std::vector<SDL_Event> press;
        std::vector<SDL_Event> release;
        int clicks;
    };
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
        clicks = 0;
        Frame(c.press);
        Frame(c.release);
        EXPECT_EQ(clicks, c.clicks) << c.label;
    }
}

// Keys go to the screen on top first; what no screen takes reaches the program's fallback.
TEST_F(SdlInputTest, KeyPressesGoToTheTopScreenFirst) {
    GameObject* battle = GameObject::Create("Battle");
    GameObject* dialog = GameObject::Create("Dialog");
    auto* battleOwner = battle->AddComponent<Canvas>();
    auto* dialogOwner = dialog->AddComponent<Canvas>();
    std::vector<std::string> heard;
    KeyRouter& router = KeyRouter::Instance();
    // The fallback hears what no handler took. Here Esc asks the program to quit, so
    // quitRequested() shows whether the key came this far.
    router.SetFallback([&](KeyCode key) {
        heard.push_back("program");
        if (key == KeyCode::Escape) input.RequestQuit();
        return true;
    });
    // A handler returns whether it took the key, and false passes it on. The battle takes P, so P
    // stops here while Esc goes on to the fallback.
    router.Push(*battleOwner, [&](KeyCode key) {
        heard.push_back("battle");
        return key == KeyCode::P;
    });
    // Pushed after the battle's handler, so this one is asked first. The id is kept to remove it
    // by hand later.
    const KeyRouter::HandlerId dialogId = router.Push(*dialogOwner, [&](KeyCode key) {
        heard.push_back("dialog");
        return key == KeyCode::Escape;
    });

    // The cases build on one another: before() hides the dialog, then shows it again but removes
    // its handler, then destroys the battle. Their order cannot change.
    struct Case {
        const char* label;
        std::function<void()> before;
        SDL_Event key;
        std::vector<std::string> heard;
        bool quits;
    };
    const std::vector<Case> cases{
        {"the dialog takes Esc", [] {}, Key(SDL_KEYDOWN, SDLK_ESCAPE), {"dialog"}, false},
        {"a key the dialog passes", [] {}, Key(SDL_KEYDOWN, SDLK_p), {"dialog", "battle"}, false},
        {"a held key repeating is not pressed again", [] {}, Key(SDL_KEYDOWN, SDLK_p, 1), {}, false},
        {"a hidden dialog is not asked", [&] { dialog->SetActive(false); }, Key(SDL_KEYDOWN, SDLK_ESCAPE),
         {"battle", "program"}, true},
        {"a removed handler is not asked", [&] { dialog->SetActive(true); router.Remove(dialogId); },
         Key(SDL_KEYDOWN, SDLK_ESCAPE), {"battle", "program"}, true},
        {"a destroyed owner's handler is dropped", [&] { engine.DestroyImmediate(battle); },
         Key(SDL_KEYDOWN, SDLK_ESCAPE), {"program"}, true},
    };
    for (const Case& c : cases) {
        c.before();
        heard.clear();
        input.ClearQuitRequest();
        // The release comes first, so the key does not count as still held from the case before.
        // In the repeat case it also means that the repeat flag alone keeps the key from being
        // heard.
        Frame({Key(SDL_KEYUP, c.key.key.keysym.sym), c.key});
        EXPECT_EQ(heard, c.heard) << c.label;
        EXPECT_EQ(input.quitRequested(), c.quits) << c.label;
    }
    // One handler was removed by its id and the other went with its owner. The fallback is not
    // counted.
    EXPECT_EQ(router.handlerCount(), 0u);
}

// An input field on a canvas that records each changed text, the submitted text and the keys that
// reach the router's fallback. A key the field uses itself must not show up in routed.
class InputFieldTest : public SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        GameObject* object = GameObject::Create("Name", &canvas->transform());
        object->AddComponent<RectTransform>()->SetSizeDelta({200, 100});  // SDL pixels 540..740 x 310..410
        object->AddComponent<Image>();
        field = object->AddComponent<InputField>();
        GameObject* shown = GameObject::Create("Text", &object->transform());
        shown->AddComponent<RectTransform>();
        field->textComponent = shown->AddComponent<Text>();
        field->onValueChanged = [this](const std::string& text) { changes.push_back(text); };
        field->onSubmit = [this](const std::string& text) { submitted = text; };
        KeyRouter::Instance().SetFallback([this](KeyCode key) {
            routed.push_back(key);
            return true;
        });
        Step(1);
    }
    void Click(int x, int y) {
        Frame({Button(SDL_MOUSEBUTTONDOWN, x, y)});
        Frame({Button(SDL_MOUSEBUTTONUP, x, y)});
    }
    // The modifier travels in the key event itself, so no separate press of Ctrl is needed.
    static SDL_Event Ctrl(SDL_Keycode sym) {
        SDL_Event e = Key(SDL_KEYDOWN, sym);
        e.key.keysym.mod = KMOD_LCTRL;
        return e;
    }

    InputField* field = nullptr;
    std::vector<std::string> changes;
    std::string submitted;
    std::vector<KeyCode> routed;
};

TEST_F(InputFieldTest, AFocusedFieldTakesTypingAndKeys) {
    // Typing sends both a text and a key event. Without focus the text is dropped, but the key
    // still goes to the router.
    Frame({Typed("a"), Key(SDL_KEYDOWN, SDLK_a)});
    EXPECT_EQ(field->text(), "") << "unfocused, typing goes nowhere";
    EXPECT_EQ(routed, std::vector<KeyCode>{KeyCode::A});

    Click(600, 350);
    ASSERT_TRUE(field->isFocused());
    routed.clear();
    Frame({Typed("W"), Typed("ö"), Composing("日"), Key(SDL_KEYDOWN, SDLK_p)});
    EXPECT_EQ(field->text(), "Wö");
    // Text being composed is kept apart from text() until the input method finishes it.
    EXPECT_EQ(field->composition(), "日");
    Step(1);
    EXPECT_EQ(field->textComponent->text(), "Wö日") << "the composition shows after the text";
    // The finished text takes the place of the composition. The two Backspaces, the second a
    // repeat, then take "Wö日本" to "Wö日" and to "Wö".
    Frame({Typed("日本"), Key(SDL_KEYDOWN, SDLK_BACKSPACE), Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1)});
    EXPECT_EQ(field->text(), "Wö") << "Backspace removes whole characters, held ones repeat";
    EXPECT_EQ(field->composition(), "");
    Frame({Key(SDL_KEYDOWN, SDLK_RETURN)});
    EXPECT_EQ(submitted, "Wö");
    EXPECT_TRUE(routed.empty()) << "no screen hears keys typed into a field";
    // One entry for each edit: composing and submitting change no text and report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"W", "Wö", "Wö日本", "Wö日", "Wö"}));

    Click(100, 100);
    EXPECT_FALSE(field->isFocused()) << "a press elsewhere takes the focus away";
    Click(600, 350);
    Frame({Key(SDL_KEYDOWN, SDLK_ESCAPE)});
    EXPECT_FALSE(field->isFocused()) << "Esc gives the focus up";
    // Esc was used up in giving the focus away, so it does not also reach a screen, which might
    // close on it.
    EXPECT_TRUE(routed.empty());
}

TEST_F(InputFieldTest, TheLimitCountsCharactersAndControlCharactersAreDropped) {
    field->SetCharacterLimit(4);
    ASSERT_TRUE(field->Focus());
    // The newline and the tab are dropped, so three characters go in and one place is left under
    // the limit of 4.
    EXPECT_TRUE(field->Insert("ab\n\tc"));
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(field->Insert("éxyz"));
    // Just the é still fits. It takes two bytes in UTF-8, so a limit that counted bytes would have
    // refused it.
    EXPECT_EQ(field->text(), "abcé");
    // Insert returns false when nothing could go in; the call before returned true although most
    // of its text was cut.
    EXPECT_FALSE(field->Insert("q"));
    field->SetText("12345678");
    EXPECT_EQ(field->text(), "1234");
    // Lowering the limit cuts the text already there as well.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "12");
    EXPECT_THROW(field->SetCharacterLimit(-1), std::invalid_argument);

    field->SetInteractable(false);
    field->Blur();
    EXPECT_FALSE(field->Focus());
}

TEST_F(InputFieldTest, PasteInsertsTheClipboardUpToTheLimit) {
    // SDL's clipboard belongs to the video subsystem, which may have no driver on a test machine.
    // That skips the test instead of failing it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no clipboard without a video driver";
    const bool set = SDL_SetClipboardText("pasted text") == 0;
    if (!set) {
        // GTEST_SKIP returns from the test, so the subsystem has to be shut down before it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        GTEST_SKIP() << "this video driver has no clipboard";
    }
    field->SetCharacterLimit(6);
    Click(600, 350);
    Frame({Ctrl(SDLK_v)});
    // The limit of 6 cuts the 11 characters of the clipboard. EXPECT rather than ASSERT lets the
    // test run on to the shutdown below.
    EXPECT_EQ(field->text(), "pasted");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A button shows its state on its image: hovered, held, and disabled.
TEST_F(UIClickTest, AButtonShowsWhetherItIsHoveredHeldOrDisabled) {
    auto* image = button->GetComponent<Image>();
    // Set before the table, because the cases copy the colours when they are built.
    button->highlightedColor = {0.9f, 0.9f, 0.9f, 1};
    struct Case {
        const char* label;
        std::vector<SDL_Event> events;
        platform::Button::State state;
        Color tint;
    };
    // The cases are one continuous movement of the mouse: onto the button, down, up and away. The
    // press and release in the middle make the single click counted afterwards.
    const std::vector<Case> cases{
        {"the mouse away", {Motion(100, 100)}, platform::Button::State::Normal, button->normalColor},
        {"the mouse over it", {Motion(600, 350)}, platform::Button::State::Highlighted, button->highlightedColor},
        {"held", {Button(SDL_MOUSEBUTTONDOWN, 600, 350)}, platform::Button::State::Pressed, button->pressedColor},
        {"let go", {Button(SDL_MOUSEBUTTONUP, 600, 350)}, platform::Button::State::Highlighted,
         button->highlightedColor},
        {"moved off", {Motion(10, 10)}, platform::Button::State::Normal, button->normalColor},
    };
    for (const Case& c : cases) {
        Frame(c.events);
        Step(1);
        EXPECT_EQ(button->currentState(), c.state) << c.label;
        EXPECT_EQ(image->stateTint(), c.tint) << c.label;
    }
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Frame({Button(SDL_MOUSEBUTTONDOWN, 600, 350)});
    Frame({Button(SDL_MOUSEBUTTONUP, 600, 350)});
    Step(1);
    EXPECT_EQ(clicks, 1) << "a disabled button takes no click";
    EXPECT_EQ(image->stateTint(), button->disabledColor);

    button->SetInteractable(true);
    button->SetTransition(ButtonTransition::SpriteSwap);
    // Of the state pictures the test sets just this one, so the release further down shows what a
    // state without a picture falls back to.
    button->pressedSprite = "UI/Pressed";
    Frame({Button(SDL_MOUSEBUTTONDOWN, 600, 350)});
    Step(1);
    EXPECT_EQ(image->drawnSprite(), "UI/Pressed");
    Frame({Button(SDL_MOUSEBUTTONUP, 100, 100)});
    Step(1);
    EXPECT_EQ(image->drawnSprite(), image->sprite()) << "no picture for the state shows its own";
    EXPECT_EQ(clicks, 1) << "released off the button";
}

}  // namespace
