#pragma once

#include <string_view>

namespace platform {
class Text;
}

namespace game {

// Conversions between screen pixels, density-independent pixels and the 600-unit tall layout.
class ScreenUtils final {
public:
    static float ConvertPixelsToDp(float pixels);
    static float ConvertPixelsToUnit(float pixels);
    static float ConvertUnitToPixels(float unit);
    // The width of `word` in `text`'s font and size.
    static float GetSizeOfWord(const platform::Text& text, std::string_view word);
    static int PhysicScreenWidth();
    static int PhysicSreenHeight();
};

}  // namespace game
