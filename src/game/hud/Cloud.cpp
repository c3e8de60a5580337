/*
 * Moves the cloud left by a fixed step per frame and wraps it round, using its own width as the
 * limit on both sides.
 */
#include "game/hud/Cloud.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace game {

void Cloud::Start() {
    if (const auto* rect = gameObject().GetComponent<platform::RectTransform>()) length_ = rect->rect().width;
}

void Cloud::Update() {
    // The step ignores delta time, so a paused game needs this check.
    if (platform::Mathf::Approximately(platform::Time::timeScale(), 0.0f)) return;
    auto* rect = gameObject().GetComponent<platform::RectTransform>();
    if (!rect) return;
    platform::Vector2 position = rect->anchoredPosition();
    position.x -= speed;
    // At width 200, passing -200 puts it back at 200.
    if (position.x < -length_) position.x = length_;
    rect->SetAnchoredPosition(position);
}

}  // namespace game
