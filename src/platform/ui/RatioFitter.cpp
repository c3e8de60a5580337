/*
 * Holds a rect to a width / height ratio by rewriting its sizeDelta, and in the two parent modes
 * its anchors and position too. Setters store the value and reapply it at once if the component is
 * live; otherwise OnEnable picks it up.
 */
#include "platform/ui/RatioFitter.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

void RatioFitter::SetAspectMode(RatioFitMode mode) {
    aspectMode_ = mode;
    ApplyIfLive();
}

void RatioFitter::SetAspectRatio(float ratio) {
    if (!std::isfinite(ratio) || ratio <= 0.0f) {
        throw std::invalid_argument(fmt::format("RatioFitter: aspect ratio {} must be positive", ratio));
    }
    aspectRatio_ = ratio;
    ApplyIfLive();
}

void RatioFitter::ApplyIfLive() {
    if (isActiveAndEnabled()) Apply();
}

void RatioFitter::Apply() {
    auto* rect = GetComponent<RectTransform>();
    if (!rect || aspectMode_ == RatioFitMode::None) return;
    const Rect parent = rect->parentRect();
    const Vector2 span{rect->anchorMax().x - rect->anchorMin().x, rect->anchorMax().y - rect->anchorMin().y};
    const Vector2 size = rect->rect().size();
    switch (aspectMode_) {
        case RatioFitMode::None: return;
        case RatioFitMode::WidthControlsHeight:
            // The rect's height is the anchors' span of the parent plus sizeDelta, so the span is
            // taken off. Width 200 at ratio 2 wants 100; a parent 300 high with span 0.5 supplies
            // 150, giving -50.
            rect->SetSizeDelta({rect->sizeDelta().x, size.x / aspectRatio_ - parent.height * span.y});
            return;
        case RatioFitMode::HeightControlsWidth:
            rect->SetSizeDelta({size.y * aspectRatio_ - parent.width * span.x, rect->sizeDelta().y});
            return;
        case RatioFitMode::FitInParent:
        case RatioFitMode::EnvelopeParent: {
            // The parent is wider than the ratio when its height, kept, leaves room at the sides.
            const bool parentWider = parent.height * aspectRatio_ < parent.width;
            // For a 400 x 100 parent and ratio 2, fitting matches the height and wants 200 x 100,
            // while enveloping matches the width and wants 400 x 200.
            const bool matchHeight = (aspectMode_ == RatioFitMode::FitInParent) == parentWider;
            const Vector2 wanted = matchHeight ? Vector2{parent.height * aspectRatio_, parent.height}
                                               : Vector2{parent.width, parent.width / aspectRatio_};
            rect->SetAnchorMin({0.0f, 0.0f});
            rect->SetAnchorMax({1.0f, 1.0f});
            rect->SetAnchoredPosition({0.0f, 0.0f});
            // With the anchors on the parent's corners, sizeDelta is simply the difference from
            // the parent's size.
            rect->SetSizeDelta({wanted.x - parent.width, wanted.y - parent.height});
            return;
        }
    }
}

}  // namespace platform
