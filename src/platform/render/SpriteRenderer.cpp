/*
 * Works out which picture a sprite shows, how many pixels it has and what area it covers in the
 * world. Changing the sprite or the skin only clears a flag; the next read of the picture or its
 * pixel size runs ChoosePicture, which does the lookup once and keeps the result. In Simple mode
 * the drawn size follows from those pixels, and the world box is built on the drawn size, so
 * asking for either can trigger the lookup.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "platform/core/Transform.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/SkinnedPicture.h"

namespace platform {

namespace {

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

}  // namespace

void SpriteRenderer::SetSprite(std::string path) {
    if (path == sprite_) return;
    sprite_ = std::move(path);
    pictureChosen_ = false;
}

void SpriteRenderer::SetSkin(std::string skin) {
    if (skin == skin_) return;
    skin_ = std::move(skin);
    pictureChosen_ = false;
}

// Const because getters call it; the fields it fills are mutable. When no pixel size is found,
// pictureSize_ still holds the previous picture's size.
void SpriteRenderer::ChoosePicture() const {
    if (pictureChosen_) return;
    pictureChosen_ = true;
    picture_ = skin_.empty() ? sprite_ : SkinnedPicture::Resolve(sprite_, skin_);
    if (auto pixels = PictureSizes::PixelSize(picture_)) pictureSize_ = *pixels;
}

void SpriteRenderer::SetPivot(Vector2 pivot) {
    if (!Finite(pivot)) throw std::invalid_argument("SpriteRenderer: pivot must be finite");
    pivot_ = pivot;
}

void SpriteRenderer::SetPixelsPerUnit(float value) {
    // The isfinite test is needed for NaN, which passes `value <= 0`. Zero is refused because
    // size() divides by this value.
    if (!std::isfinite(value) || value <= 0.0f) {
        throw std::invalid_argument(fmt::format("SpriteRenderer: pixelsPerUnit {} must be positive", value));
    }
    pixelsPerUnit_ = value;
}

void SpriteRenderer::SetSize(Vector2 size) {
    if (!Finite(size) || size.x < 0.0f || size.y < 0.0f) {
        throw std::invalid_argument(fmt::format("SpriteRenderer: size ({}, {}) must be 0 or more", size.x, size.y));
    }
    size_ = size;
}

void SpriteRenderer::SetPictureSize(Vector2 pixels) {
    if (!Finite(pixels) || pixels.x < 0.0f || pixels.y < 0.0f) {
        throw std::invalid_argument(fmt::format("SpriteRenderer: picture size ({}, {}) must be 0 or more", pixels.x, pixels.y));
    }
    // Settles a pending choice first; otherwise the next read would run it and replace the size
    // given here with the file's.
    ChoosePicture();
    pictureSize_ = pixels;
}

Vector2 SpriteRenderer::size() const {
    if (drawMode_ != SpriteDrawMode::Simple) return size_;
    return pictureSize() / pixelsPerUnit_;
}

Rect SpriteRenderer::bounds() const {
    const Vector2 s = size();
    float left = -pivot_.x * s.x;
    float right = (1.0f - pivot_.x) * s.x;
    float bottom = -pivot_.y * s.y;
    float top = (1.0f - pivot_.y) * s.y;
    // The pivot is at local 0, so mirroring negates both edges and swaps them to keep left below
    // right. With pivot 0.25 and width 4, edges -1 and 3 become -3 and 1.
    if (flipX_) {
        const float mirrored = -right;
        right = -left;
        left = mirrored;
    }
    if (flipY_) {
        const float mirrored = -top;
        top = -bottom;
        bottom = mirrored;
    }
    const Transform& t = transform();
    // Under rotation any corner can be the outermost, so all four are transformed before taking
    // the extremes.
    const Vector3 corners[4] = {t.TransformPoint({left, bottom, 0.0f}), t.TransformPoint({right, bottom, 0.0f}),
                                t.TransformPoint({right, top, 0.0f}), t.TransformPoint({left, top, 0.0f})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vector3& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace platform
