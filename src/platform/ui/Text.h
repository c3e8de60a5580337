#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/HorizontalWrapMode.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Screen text drawn in its RectTransform's rect. Measurements use the font's glyph advances
// (FontLibrary; an estimate when the font cannot be found), in canvas units.
class Text final : public Component {
public:
    static constexpr int kDefaultFontSize = 14;

    const std::string& text() const { return text_; }
    // UTF-8; '\n' starts a new line.
    void SetText(std::string text) { text_ = std::move(text); }
    // Resource path of the font ("Fonts/Title"); empty is DejaVu Sans.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    // Font pixels; throws std::invalid_argument unless positive.
    void SetFontSize(int size);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
    HorizontalWrapMode horizontalOverflow() const { return horizontalOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode mode) { horizontalOverflow_ = mode; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Width of the widest line, 0 for empty text.
    float preferredWidth() const;
    // Height of all lines, 0 for empty text.
    float preferredHeight() const;
    // Sum of the glyph advances of `text` in this text's font and size.
    float WidthOf(std::string_view text) const;

    // The lines as drawn: broken at '\n', and to the width of the rect when wrapping.
    std::vector<std::string> Lines() const;
    // Whether the laid-out lines fit inside the RectTransform's rect, neither wider nor taller
    // (a text without a RectTransform has no rect to fit and does not).
    bool FitsRect() const;

private:
    std::string text_;
    std::string font_;
    int fontSize_ = kDefaultFontSize;
    Color color_ = Color::black();
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow_ = HorizontalWrapMode::Overflow;
    bool raycastTarget_ = true;
};

}  // namespace platform
