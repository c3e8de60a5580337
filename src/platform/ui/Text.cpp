/*
 * Measures and breaks a text in its own font and size by handing the work to TextLayout. Nothing
 * is cached, so each call reflects the current text, font and rect. FitsRect measures the result
 * of Lines, so wrapping counts towards both width and height.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/ui/FontLibrary.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLayout.h"

namespace platform {

void Text::SetFontSize(int size) {
    if (size <= 0) throw std::invalid_argument(fmt::format("Text: font size {} must be positive", size));
    fontSize_ = size;
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, font_, fontSize_); }

float Text::preferredHeight() const { return TextLayout::PreferredHeight(text_, font_, fontSize_); }

std::vector<std::string> Text::Lines() const {
    float wrapWidth = 0.0f;
    if (horizontalOverflow_ == HorizontalWrapMode::Wrap) {
        // TextLayout::Lines takes a width of 0 as no wrapping, so a rect of no width is raised to
        // a tiny one. Wrapping without a RectTransform leaves 0, and only '\n' breaks.
        if (const auto* rect = GetComponent<RectTransform>()) wrapWidth = std::max(rect->rect().width, 1e-3f);
    }
    return TextLayout::Lines(text_, font_, fontSize_, wrapWidth);
}

bool Text::FitsRect() const {
    const auto* rect = GetComponent<RectTransform>();
    if (!rect) return false;
    const Rect box = rect->rect();
    // Advances add up in floats; a hair over the edge is not an overflow.
    constexpr float kSlack = 0.01f;
    float widest = 0.0f;
    const std::vector<std::string> lines = Lines();
    for (const std::string& line : lines) widest = std::max(widest, TextLayout::Width(line, font_, fontSize_));
    const float height = static_cast<float>(lines.size()) * FontLibrary::Instance().LineHeight(font_, fontSize_);
    return widest <= box.width + kSlack && height <= box.height + kSlack;
}

float Text::WidthOf(std::string_view text) const { return TextLayout::Width(text, font_, fontSize_); }

}  // namespace platform
