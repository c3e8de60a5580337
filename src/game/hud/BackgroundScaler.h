#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class Image;
}  // namespace platform

namespace game {

// Fits a full-screen background to the canvas when it starts: a picture narrower than the
// canvas is stretched to the canvas's proportions, a wider one keeps its own and is cut at the
// sides by the ratio fitter on the image.
class BackgroundScaler final : public platform::Component {
public:
    void Start() override;

    // Editor values; `bg` carries a RatioFitter.
    platform::Ref<platform::Canvas> canvas{};
    platform::Ref<platform::Image> bg{};
};

}  // namespace game
