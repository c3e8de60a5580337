#pragma once

#include "platform/math/Rect.h"

namespace platform {

// The display the game is shown on, in pixels with the origin at the lower left. Headless it is
// a 1280 x 720 screen of unknown dpi; the window backend sets the real values as they change.
class Screen {
public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    static int width();
    static int height();
    // Dots per inch; 0 when the display does not tell.
    static float dpi();
    // The part of the screen not covered by notches or rounded corners, in pixels.
    static Rect safeArea();

    // Throws std::invalid_argument unless both are positive. The safe area becomes the whole
    // new screen; a backend that knows better sets it afterwards.
    static void SetResolution(int width, int height);
    // Throws std::invalid_argument on a negative or non-finite value.
    static void SetDpi(float dpi);
    // Throws std::invalid_argument when the area does not lie inside the screen.
    static void SetSafeArea(Rect area);
    // Back to the headless screen (tests start from it).
    static void ResetToDefaults();
};

}  // namespace platform
