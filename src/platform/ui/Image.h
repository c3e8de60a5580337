#pragma once

#include <optional>
#include <utility>
#include <string>

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/ui/FillMethod.h"
#include "platform/ui/ImageType.h"

namespace platform {

// A picture drawn in its RectTransform's rect. Hidden while disabled (Component::SetEnabled).
class Image final : public Component {
public:
    // Resource path of the picture ("Textures/UI/button"); empty draws a plain rect of `color`.
    const std::string& sprite() const { return sprite_; }
    void SetSprite(std::string path) { sprite_ = std::move(path); }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    // The shown part of a filled image: 0 nothing, 1 all of it.
    float fillAmount() const { return fillAmount_; }
    // Clamped to [0, 1]; a non-finite amount shows nothing.
    void SetFillAmount(float amount);
    int fillOrigin() const { return fillOrigin_; }
    // Throws std::invalid_argument outside 0..3 (0..1 is all that sides have).
    void SetFillOrigin(int origin);
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value) { fillClockwise_ = value; }

    // Keeps the picture's proportions inside the rect instead of stretching it.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value) { preserveAspect_ = value; }
    // Whether a press on this image counts as a press on it (and what lies above it).
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // What a Button (or anything showing a state) lays over the image: a tint multiplied into
    // its colour, and a picture shown instead of its own (empty: its own).
    Color stateTint() const { return stateTint_; }
    void SetStateTint(Color tint) { stateTint_ = tint; }
    const std::string& overrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(std::string path) { overrideSprite_ = std::move(path); }
    // What is drawn: the colour under the state tint, and the override picture if any.
    Color drawnColor() const { return color_ * stateTint_; }
    const std::string& drawnSprite() const { return overrideSprite_.empty() ? sprite_ : overrideSprite_; }

    // The picture's size in pixels when its file is found, else empty.
    std::optional<Vector2> pictureSize() const;

private:
    std::string sprite_;
    Color color_ = Color::white();
    ImageType type_ = ImageType::Simple;
    FillMethod fillMethod_ = FillMethod::Radial;
    float fillAmount_ = 1.0f;
    int fillOrigin_ = 0;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
    bool raycastTarget_ = true;
    Color stateTint_ = Color::white();
    std::string overrideSprite_;
};

}  // namespace platform
