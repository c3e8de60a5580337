/*
 * Validates the sizes that scale a world text, and measures its block by converting the text
 * layout's font pixels to local units.
 */
#include "platform/render/TextMesh.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/ui/TextLayout.h"

namespace platform {

void TextMesh::SetFontSize(int size) {
    if (size <= 0) throw std::invalid_argument(fmt::format("TextMesh: font size {} must be positive", size));
    fontSize_ = size;
}

void TextMesh::SetCharacterSize(float size) {
    if (!std::isfinite(size) || size <= 0.0f) {
        throw std::invalid_argument(fmt::format("TextMesh: characterSize {} must be positive", size));
    }
    characterSize_ = size;
}

Vector2 TextMesh::size() const {
    const float unitsPerPixel = characterSize_ / 10.0f;
    return {TextLayout::PreferredWidth(text_, font_, fontSize_) * unitsPerPixel,
            TextLayout::PreferredHeight(text_, font_, fontSize_) * unitsPerPixel};
}

}  // namespace platform
