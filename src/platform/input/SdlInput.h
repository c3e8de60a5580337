#pragma once

#include <SDL_events.h>

#include "platform/input/UIClickRouter.h"
#include "platform/math/Vector2.h"

namespace platform {

class SdlWindow;

// Takes SDL's events once a frame and feeds them to Input; the game loop calls Pump before each
// Engine::Frame. Left mouse button and finger presses also go to the UI (UIClickRouter). A
// window's close button or Esc asks to quit; F11 switches the window between fullscreen and
// windowed. Mouse events SDL makes up from touches are dropped, as the touches themselves arrive.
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

    bool quitRequested() const { return quitRequested_; }
    void ClearQuitRequest() { quitRequested_ = false; }
    // Whether Esc asks to quit (it does unless told otherwise).
    void SetEscapeQuits(bool value) { escapeQuits_ = value; }

private:
    static Vector2 FromWindow(int x, int y);
    static Vector2 FromNormalized(float x, float y);

    SdlWindow* window_ = nullptr;
    bool eventsStarted_ = false;
    bool quitRequested_ = false;
    bool escapeQuits_ = true;
    UIClickRouter clicks_;
};

}  // namespace platform
