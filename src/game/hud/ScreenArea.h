#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class RectTransform;
}

namespace game {

// Shrinks the two top menus on narrow screens, when it is created: to 0.7 below a 1.4 width to
// height ratio, to 0.9 below 1.7.
class ScreenArea final : public platform::Component {
public:
    // The menus' scale on a screen of `width` × `height` pixels.
    static float MenuScale(int width, int height);

    void Awake() override;

    // Editor values.
    platform::Ref<platform::RectTransform> leftMenuTop{};
    platform::Ref<platform::RectTransform> rightMenuTop{};
};

}  // namespace game
