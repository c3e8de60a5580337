#pragma once

#include <functional>
#include <utility>

#include <SDL_events.h>

#include "platform/input/UIClickRouter.h"
#include "platform/math/Vector2.h"

namespace platform {

class InputField;
class SdlWindow;

// Takes SDL's events once a frame and feeds them to Input; the game loop calls Pump before each
// Engine::Frame. Left mouse button and finger presses also go to the UI (UIClickRouter). Typed
// text and keys go to the focused InputField when there is one (Ctrl+V or Shift+Insert pastes);
// otherwise each key press goes to the KeyRouter, where the screen on top decides what it does
// (Esc included). A window's close button asks to quit; F11 switches the window between
// fullscreen and windowed. Mouse events SDL makes up from touches are dropped, as the touches themselves arrive.
//
// Positions become screen pixels from the lower left: SDL reports them in the window's logical
// size (its letterbox taken off), which is the Screen's size.
class SdlInput final {
public:
    // `window` (may be null) is the window F11 switches; it must outlive this.
    explicit SdlInput(SdlWindow* window = nullptr);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Starts a new frame of input and handles every event waiting.
    void Pump();
    // One event; Pump calls it for each.
    void Handle(const SDL_Event& event);
    // Sees each event Pump takes from SDL just before it is handled (a recorder); events handed
    // to Handle directly are not shown to it. Empty for none.
    void SetObserver(std::function<void(const SDL_Event&)> observer) { observer_ = std::move(observer); }
    // Told when the window gains (true) or loses (false) the keyboard focus.
    void SetOnFocusChanged(std::function<void(bool)> handler) { onFocusChanged_ = std::move(handler); }

    bool quitRequested() const { return quitRequested_; }
    // What a key handler that decides to leave the program calls.
    void RequestQuit() { quitRequested_ = true; }
    void ClearQuitRequest() { quitRequested_ = false; }

private:
    static Vector2 FromWindow(int x, int y);
    static Vector2 FromNormalized(float x, float y);
    static void Paste(InputField& field);

    SdlWindow* window_ = nullptr;
    bool eventsStarted_ = false;
    bool quitRequested_ = false;
    bool typing_ = false;
    UIClickRouter clicks_;
    std::function<void(const SDL_Event&)> observer_;
    std::function<void(bool)> onFocusChanged_;
};

}  // namespace platform
