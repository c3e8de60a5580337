/*
 * Feeds SDL's events into the engine's input state, the focused text field, the key router and the
 * click tracking. Pump starts a new input frame, matches SDL's text entry to the field focus, then
 * drains the queue, showing each event to the observer before Handle acts on it. Handle records
 * key presses in Input first and then picks one receiver: the fullscreen switch, the focused field
 * or the router. Mouse and fingers share clicks_, told apart by pointer id, and positions are
 * turned from SDL's downward y to the screen's upward y on the way in.
 */
#include "platform/input/SdlInput.h"

#include <cstdint>
#include <limits>

#include <SDL.h>

#include "platform/input/Input.h"
#include "platform/input/KeyRouter.h"
#include "platform/log/Log.h"
#include "platform/render/SdlWindow.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

// The mouse's pointer id in clicks_, where fingers go by SDL's finger ids; the lowest value keeps
// it apart from the ids of real fingers.
constexpr std::int64_t kMousePointer = std::numeric_limits<std::int64_t>::min();

KeyCode KeyOf(SDL_Keycode sym) {
    // The three range tests add an offset, so KeyCode must keep its letters, digits and F keys in
    // the same unbroken order as SDL: SDLK_c is SDLK_a + 2 and becomes A + 2.
    if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (sym - SDLK_a));
    if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (sym - SDLK_0));
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (sym - SDLK_F1));
    switch (sym) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;  // Android's back button arrives as AC_BACK
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_KP_PLUS:
            return KeyCode::KeypadPlus;
        case SDLK_KP_MINUS:
            return KeyCode::KeypadMinus;
        default:
            // Handle still passes None to Input, but the router is not asked about such a key.
            return KeyCode::None;
    }
}

// The numbering differs from SDL's, which has left 1, middle 2 and right 3. Further buttons give
// -1, which Handle ignores.
int ButtonOf(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

SdlInput::SdlInput(SdlWindow* window) : window_(window) {
    // Without a window nobody else has started SDL's event queue.
    eventsStarted_ = SDL_InitSubSystem(SDL_INIT_EVENTS) == 0;
    if (!eventsStarted_) Log::Error().error("input: SDL events did not start ({}); no input arrives", SDL_GetError());
}

SdlInput::~SdlInput() {
    // SDL counts the starts of a subsystem, so this gives back just the one made by the
    // constructor and leaves events running for others who started them.
    if (eventsStarted_) SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

Vector2 SdlInput::FromWindow(int x, int y) {
    // The middle of the pixel SDL names, so a press on the top row lands inside the screen.
    return {static_cast<float>(x) + 0.5f, static_cast<float>(Screen::height()) - (static_cast<float>(y) + 0.5f)};
}

Vector2 SdlInput::FromNormalized(float x, float y) {
    // SDL gives finger positions as fractions from the top left, not as pixels, so no half pixel
    // is added. On a 1280 x 720 screen, (0.25, 0.25) becomes (320, 540).
    return {x * static_cast<float>(Screen::width()), (1.0f - y) * static_cast<float>(Screen::height())};
}

void SdlInput::Pump() {
    // Comes before the events, so that what they record belongs to the new frame, and runs even
    // when SDL's events did not start.
    Input::BeginFrame();
    if (!eventsStarted_) return;
    // The platform's own text entry (an on-screen keyboard, an input method window) is up
    // only while a field takes text.
    const bool typing = InputField::focused() != nullptr;
    // SDL is told only when the state changes. The focus is read before the events, so a click
    // that focuses a field in this call starts text entry at the next Pump.
    if (window_ && typing != typing_) {
        if (typing) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    typing_ = typing;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (observer_) observer_(event);
        Handle(event);
    }
}

void SdlInput::Paste(InputField& field) {
    if (!SDL_HasClipboardText()) return;
    char* text = SDL_GetClipboardText();
    if (!text) return;
    field.Insert(text);
    // SDL hands over a copy of the clipboard that the caller has to free, which must wait until
    // the field has taken the text.
    SDL_free(text);
}

void SdlInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) quitRequested_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // Releases that happen while another window has the focus never arrive.
                Input::ReleaseAll();
                // A press still open would otherwise wait for a release that does not come.
                clicks_.CancelAll();
                if (onFocusChanged_) onFocusChanged_(false);
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED && onFocusChanged_) onFocusChanged_(true);
            break;
        case SDL_KEYDOWN: {
            const KeyCode key = KeyOf(event.key.keysym.sym);
            // Recorded before anyone can take the key, so the held state is right even when a
            // field or the fullscreen switch uses it up.
            Input::PressKey(key);
            // Comes before the field, so F11 works while typing. Repeats are left out, or holding
            // the key would flip the window back and forth. Without a window F11 goes on like
            // other keys.
            if (event.key.repeat == 0 && key == KeyCode::F11 && window_) {
                window_->ToggleFullscreen();
                break;
            }
            if (InputField* field = InputField::focused()) {
                // Typing goes to the field, held keys repeating; no screen sees those keys.
                const bool paste = (key == KeyCode::V && (event.key.keysym.mod & KMOD_CTRL) != 0) ||
                                   (event.key.keysym.sym == SDLK_INSERT && (event.key.keysym.mod & KMOD_SHIFT) != 0);
                // Insert is compared by its SDL code because KeyOf has no entry for it. Ordinary
                // characters do not come this way; they arrive as SDL_TEXTINPUT.
                if (paste) {
                    Paste(*field);
                } else {
                    field->HandleKey(key);
                }
                break;
            }
            // Only the first press counts, so holding Escape does not close one screen after
            // another.
            if (event.key.repeat == 0 && key != KeyCode::None) KeyRouter::Instance().Route(key);
            break;
        }
        case SDL_TEXTINPUT:
            if (InputField* field = InputField::focused()) field->Insert(event.text.text);
            break;
        case SDL_TEXTEDITING:
            // Text an input method is still composing; it is kept apart from Insert, which gets
            // the finished text.
            if (InputField* field = InputField::focused()) field->SetComposition(event.edit.text);
            break;
        case SDL_KEYUP:
            Input::ReleaseKey(KeyOf(event.key.keysym.sym));
            break;
        case SDL_MOUSEMOTION:
            // SDL can also send a touch as mouse events under this id. They are skipped here and
            // below because the finger events already report the touch, and a tap would count
            // twice.
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                const Vector2 at = FromWindow(event.motion.x, event.motion.y);
                Input::MoveMouse(at);
                clicks_.Hover(at);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int button = ButtonOf(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || button < 0) break;
            const Vector2 at = FromWindow(event.button.x, event.button.y);
            // The button event brings its own position, so the press lands in the right place even
            // if no motion came before it.
            Input::MoveMouse(at);
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                Input::PressMouseButton(button);
                // Only the left button makes clicks; the others are just recorded in Input.
                if (button == 0) clicks_.Press(kMousePointer, at);
            } else {
                Input::ReleaseMouseButton(button);
                if (button == 0) clicks_.Release(kMousePointer, at);
            }
            break;
        }
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped (natural) scrolling SDL reports the opposite signs; multiplying by -1
            // restores the usual direction.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            Input::Scroll({event.wheel.preciseX * flip, event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN: {
            const Vector2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
            Input::TouchDown(event.tfinger.fingerId, at);
            // The finger id keeps several fingers apart, each with its own press and release.
            clicks_.Press(event.tfinger.fingerId, at);
            break;
        }
        case SDL_FINGERMOTION:
            Input::TouchMove(event.tfinger.fingerId, FromNormalized(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP: {
            const Vector2 at = FromNormalized(event.tfinger.x, event.tfinger.y);
            Input::TouchUp(event.tfinger.fingerId, at);
            clicks_.Release(event.tfinger.fingerId, at);
            break;
        }
        default:
            break;
    }
}

}  // namespace platform
