/*
 * Chooses once, at start, between stretching the background and keeping its shape, by comparing
 * width over height of the picture and the canvas.
 */
#include "game/hud/BackgroundScaler.h"

#include <optional>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RatioFitter.h"

namespace game {

void BackgroundScaler::Start() {
    platform::Image* image = bg.Get();
    const platform::Canvas* fitTo = canvas.Get();
    if (!image || !fitTo) return;
    const std::optional<platform::Vector2> picture = image->pictureSize();
    const platform::Vector2 area = fitTo->size();
    if (!picture || picture->y <= 0.0f || area.y <= 0.0f) return;
    const float pictureAspect = picture->x / picture->y;
    const float canvasAspect = area.x / area.y;
    // A 1000x1000 picture (1.0) on a 1600x900 canvas (about 1.78) is narrower, so the fitter gets
    // 1.78; a 2000x1000 picture keeps its 2.0.
    const bool narrower = pictureAspect < canvasAspect;
    image->SetPreserveAspect(!narrower);
    if (auto* fitter = image->gameObject().GetComponent<platform::RatioFitter>()) {
        fitter->SetAspectRatio(narrower ? canvasAspect : pictureAspect);
    }
}

}  // namespace game
