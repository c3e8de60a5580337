/*
 * Pairs each pointer's press with its release through the object hit by the press, and passes the
 * click on when both ends lie under one Button.
 */
#include "platform/input/UIClickRouter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRaycast.h"

namespace platform {

void UIClickRouter::Press(std::int64_t pointer, Vector2 screenPoint) {
    if (!Engine::HasCurrent()) return;
    pressed_[pointer] = Ref<GameObject>(UIRaycast::Raycast(screenPoint));
}

bool UIClickRouter::Release(std::int64_t pointer, Vector2 screenPoint) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return false;
    GameObject* pressed = it->second.Get();
    // Erased before the checks below, so one press is used up by one release whatever the outcome.
    pressed_.erase(it);
    if (!pressed || !Engine::HasCurrent()) return false;
    GameObject* released = UIRaycast::Raycast(screenPoint);
    const Button* button = pressed->GetComponentInParent<Button>();
    if (!released || !button || released->GetComponentInParent<Button>() != button) return false;
    return UIRaycast::Click(screenPoint);
}

}  // namespace platform
