/*
 * Validates an image's fill settings and looks up its sprite's pixel size through PictureSizes.
 */
#include "platform/ui/Image.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/math/Mathf.h"
#include "platform/render/PictureSizes.h"

namespace platform {

// Finiteness is tested before clamping, so positive infinity becomes 0 and not 1.
void Image::SetFillAmount(float amount) { fillAmount_ = std::isfinite(amount) ? Mathf::Clamp01(amount) : 0.0f; }

void Image::SetFillOrigin(int origin) {
    if (origin < 0 || origin > 3) throw std::invalid_argument(fmt::format("Image: fillOrigin {} is not 0 to 3", origin));
    fillOrigin_ = origin;
}

std::optional<Vector2> Image::pictureSize() const { return PictureSizes::PixelSize(sprite_); }

}  // namespace platform
