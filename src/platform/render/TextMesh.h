#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/TextAnchor.h"

namespace platform {

// Text in the world at its object's transform (floating gold amounts and the like). One font
// pixel is characterSize / 10 field units at scale 1, so the default 0.1 puts 100 font pixels
// in one unit, as pictures are at 100 pixels per unit.
class TextMesh final : public Component {
public:
    static constexpr int kDefaultFontSize = 24;

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // Resource path of the font; empty is DejaVu Sans.
    const std::string& font() const { return font_; }
    void SetFont(std::string font) { font_ = std::move(font); }
    int fontSize() const { return fontSize_; }
    // Font pixels; throws std::invalid_argument unless positive.
    void SetFontSize(int size);
    float characterSize() const { return characterSize_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetCharacterSize(float size);
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    // Which point of the text block sits on the object's position.
    TextAnchor anchor() const { return anchor_; }
    void SetAnchor(TextAnchor anchor) { anchor_ = anchor; }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Size of the text block in local field units (widest line × all lines).
    Vector2 size() const;

private:
    std::string text_;
    std::string font_;
    int fontSize_ = kDefaultFontSize;
    float characterSize_ = 0.1f;
    Color color_ = Color::white();
    TextAnchor anchor_ = TextAnchor::MiddleCenter;
    int sortingOrder_ = 0;
};

}  // namespace platform
