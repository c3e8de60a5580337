#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"

namespace platform {
class RectTransform;
}

namespace game {

// Keeps the four corner menus inside the screen's safe area (clear of notches): the left menus
// move right by the left inset, the right ones left by the right inset, both scaled from screen
// pixels to a layout `layoutWidth` units wide. Applied when created and whenever the safe area
// changes.
class SafeArea final : public platform::Component {
public:
    void Awake() override;
    void Update() override;

    platform::Rect LastSafeArea() const { return lastSafeArea_; }

    // Editor values; missing menus are skipped.
    float layoutWidth = 800.0f;
    platform::Ref<platform::RectTransform> leftMenuTop{};
    platform::Ref<platform::RectTransform> leftMenuBottom{};
    platform::Ref<platform::RectTransform> rightMenuTop{};
    platform::Ref<platform::RectTransform> rightMenuBottom{};

private:
    void Refresh();
    void ApplySafeArea(platform::Rect area);

    platform::Rect lastSafeArea_{0.0f, 0.0f, 0.0f, 0.0f};
    bool live_ = false;
};

}  // namespace game
