/*
 * Places a layer from the x recorded in Start plus a share of the main camera's x, leaving it
 * alone while there is no camera.
 */
#include "platform/render/ParallaxLayer.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace platform {

void ParallaxLayer::SetFactor(float factor) {
    if (!std::isfinite(factor)) throw std::invalid_argument(fmt::format("ParallaxLayer: factor {} is not finite", factor));
    factor_ = factor;
}

void ParallaxLayer::Start() { startX_ = transform().position().x; }

void ParallaxLayer::LateUpdate() {
    const Camera* camera = Camera::main();
    if (!camera) return;
    Vector3 here = transform().position();
    // Computed afresh from the start, so no error builds up: start 4, camera 10, factor 0.5 gives
    // 9.
    here.x = startX_ + camera->transform().position().x * factor_;
    transform().SetPosition(here);
}

}  // namespace platform
