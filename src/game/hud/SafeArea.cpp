/*
 * Polls the screen's safe area each frame and shifts the menus sideways when it differs from the
 * area last applied.
 */
#include "game/hud/SafeArea.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace game {

namespace {

void SetX(platform::RectTransform* menu, float x) {
    if (!menu) return;
    platform::Vector2 position = menu->anchoredPosition();
    position.x = x;
    menu->SetAnchoredPosition(position);
}

}  // namespace

void SafeArea::Awake() {
    if (!gameObject().GetComponent<platform::RectTransform>()) {
        platform::Log::Error().error("Cannot apply safe area - no RectTransform found on {}", gameObject().name());
        platform::Engine::Current().Destroy(&gameObject());
        return;
    }
    // Stays false when the check above fails, so Update leaves the menus alone on an object that
    // is being destroyed.
    live_ = true;
    Refresh();
}

void SafeArea::Update() {
    if (live_) Refresh();
}

void SafeArea::Refresh() {
    const platform::Rect area = platform::Screen::safeArea();
    if (area != lastSafeArea_) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(platform::Rect area) {
    lastSafeArea_ = area;
    const float k = layoutWidth / static_cast<float>(platform::Screen::width());
    const float left = k * area.x;
    // Negative, to move left. On a 1600-pixel screen with layoutWidth 800, an area from x = 100 to
    // 1500 gives k = 0.5, left = 50 and right = -50.
    const float right = -k * (static_cast<float>(platform::Screen::width()) - (area.x + area.width));
    SetX(leftMenuTop.Get(), left);
    SetX(leftMenuBottom.Get(), left);
    SetX(rightMenuTop.Get(), right);
    SetX(rightMenuBottom.Get(), right);
}

}  // namespace game
