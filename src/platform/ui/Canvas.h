#pragma once

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace platform {

// The root of a piece of screen UI, drawn over the world. A root canvas (no Canvas above it)
// covers the whole screen: it is `size()` canvas units large, scaled so that the reference
// resolution fits the screen, blending between matching the screen's width (0) and height (1).
// World positions of the objects under a root canvas are screen pixels: the canvas keeps its
// object centred on the screen with a scale of `scaleFactor()`. A Canvas below another one only
// groups (its sorting order applies); its size is its rect.
class Canvas final : public Component {
public:
    static constexpr Vector2 kDefaultReferenceResolution{1280.0f, 720.0f};
    static constexpr float kDefaultMatchWidthOrHeight = 0.5f;

    Vector2 referenceResolution() const { return referenceResolution_; }
    // Throws std::invalid_argument unless both sides are positive and finite.
    void SetReferenceResolution(Vector2 resolution);
    float matchWidthOrHeight() const { return match_; }
    // Clamped to [0, 1].
    void SetMatchWidthOrHeight(float match);
    // Canvases with a higher order are drawn over those with a lower one.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    bool isRootCanvas() const;
    // This canvas when it is a root, else the root canvas above it.
    const Canvas& rootCanvas() const;
    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // Canvas units.
    Vector2 size() const;

    // Screen pixels per canvas unit for a canvas of this reference on the current screen.
    static float ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight);

    // Puts a root canvas's object where its children's world positions come out in pixels.
    void SyncTransform() const;
    void LateUpdate() override { SyncTransform(); }

private:
    Vector2 referenceResolution_ = kDefaultReferenceResolution;
    float match_ = kDefaultMatchWidthOrHeight;
    int sortingOrder_ = 0;
};

}  // namespace platform
