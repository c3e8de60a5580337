#include "platform/input/UIClickRouter.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/UIRaycast.h"

namespace platform {

namespace {

Button* ButtonOn(GameObject* object) { return object ? object->GetComponentInParent<Button>() : nullptr; }

InputField* FieldOn(GameObject* object) { return object ? object->GetComponentInParent<InputField>() : nullptr; }

void LetGo(const Ref<Button>& button) {
    if (Button* b = button.Get()) b->SetPressed(false);
}

}  // namespace

void UIClickRouter::Press(std::int64_t pointer, Vector2 screenPoint) {
    if (!Engine::HasCurrent()) return;
    Cancel(pointer);
    GameObject* hit = UIRaycast::Raycast(screenPoint);
    InputField* focused = InputField::focused();
    if (focused && FieldOn(hit) != focused) focused->Blur();
    Held held{Ref<GameObject>(hit), Ref<Button>(ButtonOn(hit))};
    if (Button* button = held.button.Get(); button && button->IsInteractable()) button->SetPressed(true);
    pressed_[pointer] = std::move(held);
}

bool UIClickRouter::Release(std::int64_t pointer, Vector2 screenPoint) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return false;
    const Held held = it->second;
    pressed_.erase(it);
    LetGo(held.button);
    GameObject* pressed = held.pressed.Get();
    if (!pressed || !Engine::HasCurrent()) return false;
    GameObject* released = UIRaycast::Raycast(screenPoint);
    if (!released) return false;
    if (InputField* field = FieldOn(pressed); field && FieldOn(released) == field) field->Focus();
    const Button* button = ButtonOn(pressed);
    if (!button || ButtonOn(released) != button) return false;
    return UIRaycast::Click(screenPoint);
}

void UIClickRouter::Hover(Vector2 screenPoint) {
    if (!Engine::HasCurrent()) return;
    Button* now = ButtonOn(UIRaycast::Raycast(screenPoint));
    if (now == hovered_.Get()) return;
    if (Button* before = hovered_.Get()) before->SetHovered(false);
    if (now) now->SetHovered(true);
    hovered_ = Ref<Button>(now);
}

void UIClickRouter::Cancel(std::int64_t pointer) {
    auto it = pressed_.find(pointer);
    if (it == pressed_.end()) return;
    LetGo(it->second.button);
    pressed_.erase(it);
}

void UIClickRouter::CancelAll() {
    for (const auto& [pointer, held] : pressed_) LetGo(held.button);
    pressed_.clear();
    if (Button* before = hovered_.Get()) before->SetHovered(false);
    hovered_.Reset();
}

}  // namespace platform
