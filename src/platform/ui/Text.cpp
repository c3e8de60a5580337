/*
 * Rejects non-positive font sizes and measures by handing the current string, font and size to
 * TextLayout on each call, so no cached result has to follow the setters.
 */
#include "platform/ui/Text.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/ui/TextLayout.h"

namespace platform {

void Text::SetFontSize(int size) {
    if (size <= 0) throw std::invalid_argument(fmt::format("Text: font size {} must be positive", size));
    fontSize_ = size;
}

float Text::preferredWidth() const { return TextLayout::PreferredWidth(text_, font_, fontSize_); }

float Text::preferredHeight() const { return TextLayout::PreferredHeight(text_, font_, fontSize_); }

float Text::WidthOf(std::string_view text) const { return TextLayout::Width(text, font_, fontSize_); }

}  // namespace platform
