/*
 * Converts lengths using the current screen's density and height, read anew on each call.
 */
#include "game/hud/ScreenUtils.h"

#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace game {

namespace {

// Density-independent pixels are pixels of a 160 dpi screen.
constexpr float kBaseDpi = 160.0f;
constexpr float kLayoutHeight = 600.0f;

}  // namespace

float ScreenUtils::ConvertPixelsToDp(float pixels) {
    const float dpi = platform::Screen::dpi();
    // At 320 dpi, 100 pixels are 50 dp. A density of zero or less counts as unknown and returns
    // the pixels unchanged.
    return dpi > 0.0f ? pixels / (dpi / kBaseDpi) : pixels;
}

float ScreenUtils::ConvertPixelsToUnit(float pixels) {
    // On a screen 1200 pixels tall, 100 pixels are 50 units; ConvertUnitToPixels is the inverse.
    return kLayoutHeight / static_cast<float>(platform::Screen::height()) * pixels;
}

float ScreenUtils::ConvertUnitToPixels(float unit) {
    return static_cast<float>(platform::Screen::height()) / kLayoutHeight * unit;
}

float ScreenUtils::GetSizeOfWord(const platform::Text& text, std::string_view word) { return text.WidthOf(word); }

int ScreenUtils::PhysicScreenWidth() { return platform::Screen::width(); }
int ScreenUtils::PhysicSreenHeight() { return platform::Screen::height(); }

}  // namespace game
