/*
 * Picks a menu scale from the screen's shape once, in Awake, and applies it to the top menus that
 * are set.
 */
#include "game/hud/ScreenArea.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace game {

float ScreenArea::MenuScale(int width, int height) {
    // 1024 × 768 gives 1.33 and so 0.7, 960 × 640 gives 1.5 and so 0.9, and 1920 × 1080 gives 1.78
    // and so full size.
    const float ratio = static_cast<float>(width) / static_cast<float>(height);
    if (ratio < 1.4f) return 0.7f;
    if (ratio < 1.7f) return 0.9f;
    return 1.0f;
}

void ScreenArea::Awake() {
    if (!gameObject().GetComponent<platform::RectTransform>()) {
        platform::Log::Error().error("Cannot apply scale fit - no RectTransform found on {}", gameObject().name());
        platform::Engine::Current().Destroy(&gameObject());
        return;
    }
    const float scale = MenuScale(platform::Screen::width(), platform::Screen::height());
    if (scale == 1.0f) return;
    for (platform::RectTransform* menu : {leftMenuTop.Get(), rightMenuTop.Get()}) {
        if (menu) menu->transform().SetLocalScale({scale, scale, scale});
    }
}

}  // namespace game
