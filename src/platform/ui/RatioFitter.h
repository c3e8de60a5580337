#pragma once

#include "platform/core/Component.h"
#include "platform/ui/RatioFitMode.h"

namespace platform {

class RectTransform;

// Sizes the RectTransform on its object to a width / height ratio. FitInParent and
// EnvelopeParent also put it on the parent (centred, for a centred pivot) by stretching its
// anchors over the parent and sizing it through sizeDelta. Applied when enabled, when its
// settings change while it is enabled, and every LateUpdate (the parent may have been resized).
class RatioFitter final : public Component {
public:
    RatioFitMode aspectMode() const { return aspectMode_; }
    void SetAspectMode(RatioFitMode mode);
    // Width / height.
    float aspectRatio() const { return aspectRatio_; }
    // Throws std::invalid_argument unless positive and finite.
    void SetAspectRatio(float ratio);

    // Resizes the rect now; does nothing without a RectTransform or in mode None.
    void Apply();

    void OnEnable() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void ApplyIfLive();

    RatioFitMode aspectMode_ = RatioFitMode::None;
    float aspectRatio_ = 1.0f;
};

}  // namespace platform
