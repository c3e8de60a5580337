#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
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
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // Width of the widest line, 0 for empty text.
    float preferredWidth() const;
    // Height of all lines, 0 for empty text.
    float preferredHeight() const;
    // Sum of the glyph advances of `text` in this text's font and size.
    float WidthOf(std::string_view text) const;

private:
    std::string text_;
    std::string font_;
    int fontSize_ = kDefaultFontSize;
    Color color_ = Color::black();
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool raycastTarget_ = true;
};

}  // namespace platform
