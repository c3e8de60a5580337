/*
 * Keeps one set of display values that the static getters read and the setters replace. Each
 * setter checks its arguments and throws before it writes, so a rejected call leaves the previous
 * values in place. Set the resolution before the safe area: the area is checked against the
 * current size, and a new resolution widens it to the whole screen again.
 */
#include "platform/ui/Screen.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

namespace platform {

namespace {

struct ScreenState {
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    float dpi = 0.0f;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::kDefaultWidth), static_cast<float>(Screen::kDefaultHeight)};
};

// The state is built on the first call, so static initializers elsewhere can already use it.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::width() { return State().width; }
int Screen::height() { return State().height; }
float Screen::dpi() { return State().dpi; }
Rect Screen::safeArea() { return State().safeArea; }

void Screen::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument(fmt::format("Screen: resolution {} x {} is not a screen", width, height));
    }
    ScreenState& s = State();
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) {
    if (!std::isfinite(dpi) || dpi < 0.0f) throw std::invalid_argument(fmt::format("Screen: dpi {} is not valid", dpi));
    State().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    const ScreenState& s = State();
    const bool finite = std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) && std::isfinite(area.height);
    // Touching the far edge is allowed: on 1280 x 720, x 100 with width 1180 passes and width 1181
    // throws.
    if (!finite || area.x < 0.0f || area.y < 0.0f || area.width < 0.0f || area.height < 0.0f ||
        area.x + area.width > static_cast<float>(s.width) || area.y + area.height > static_cast<float>(s.height)) {
        throw std::invalid_argument(fmt::format("Screen: safe area ({}, {}, {} x {}) is not inside the {} x {} screen", area.x,
                                                area.y, area.width, area.height, s.width, s.height));
    }
    State().safeArea = area;
}

void Screen::ResetToDefaults() { State() = ScreenState{}; }

}  // namespace platform
