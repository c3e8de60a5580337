#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/render/SpriteDrawMode.h"

namespace platform {

// A picture in the world at its object's transform. Field units: a picture of P pixels is
// P / pixelsPerUnit units wide at scale 1. Pictures are drawn in order of sortingOrder, then
// of depth (z).
class SpriteRenderer final : public Component {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Resource path of the picture asked for ("Textures/Units/Sword/idle_0"); empty draws nothing.
    const std::string& sprite() const { return sprite_; }
    // The picture's pixel size comes from its file (PictureSizes) once it is needed; a picture
    // that is not found keeps the last size known.
    void SetSprite(std::string path);
    // The look's skin ("Level2"): pictures are taken from the skin's folder where it has them
    // (SkinnedPicture), so an animator's frames follow the skin too. Empty is no skin.
    const std::string& skin() const { return skin_; }
    void SetSkin(std::string skin);
    // The picture actually drawn: the sprite in the skin when that picture exists, else the
    // sprite itself. Looked up when first asked for after the sprite or the skin changed, so a
    // battle nobody draws never touches the picture files.
    const std::string& picture() const {
        ChoosePicture();
        return picture_;
    }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    bool flipX() const { return flipX_; }
    void SetFlipX(bool value) { flipX_ = value; }
    bool flipY() const { return flipY_; }
    void SetFlipY(bool value) { flipY_ = value; }
    // The point of the picture that sits on the object's position, as a fraction of its size
    // from the lower left; flipping mirrors the picture about it.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 pivot);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetPixelsPerUnit(float value);
    SpriteDrawMode drawMode() const { return drawMode_; }
    void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }
    // Local units; used unless the draw mode is Simple. Throws std::invalid_argument when
    // negative or not finite.
    void SetSize(Vector2 size);

    // The picture's size in pixels: from its file, or as the backend set it; zero when unknown.
    Vector2 pictureSize() const {
        ChoosePicture();
        return pictureSize_;
    }
    // For the backend once it has loaded the picture. Throws std::invalid_argument when negative.
    void SetPictureSize(Vector2 pixels);
    // Drawn size in local units before the transform's scale: the picture's size in field units,
    // or `size` when sliced or tiled.
    Vector2 size() const;
    // World box around the drawn picture (position, pivot, flips, rotation and scale included).
    Rect bounds() const;

private:
    void ChoosePicture() const;

    std::string sprite_;
    std::string skin_;
    mutable std::string picture_;
    mutable bool pictureChosen_ = true;
    Color color_ = Color::white();
    bool flipX_ = false;
    bool flipY_ = false;
    Vector2 pivot_{0.5f, 0.5f};
    int sortingOrder_ = 0;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
    Vector2 size_{1.0f, 1.0f};
    mutable Vector2 pictureSize_{};
};

}  // namespace platform
