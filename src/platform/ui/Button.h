#pragma once

#include <string>
#include <utility>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/ButtonClickedEvent.h"

namespace platform {

class Image;

// How a button shows what state it is in, on its target graphic.
enum class ButtonTransition {
    None,
    ColorTint,   // the state's colour laid over the graphic's own
    SpriteSwap,  // the state's picture shown instead of the graphic's own (none set: its own)
};

// A pressable piece of UI. The input backend (or a test) calls Click when the player presses
// it; listeners run only when the button can be used right now. The pointer router tells it
// when a pointer hovers over it or holds it pressed; it shows the state it is in (normal,
// highlighted, pressed, disabled) on its target graphic (by default the Image on its object)
// at every LateUpdate.
//
// `onClickHandler` names a handler of the nearest controller above it (UIHandlers), bound when
// the button wakes: templates name their handlers instead of screens wiring buttons in code.
class Button final : public Component {
public:
    // In this order, which the looks follow.
    enum class State { Normal, Highlighted, Pressed, Disabled };

    ButtonClickedEvent onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, enabled, active in the hierarchy, and no canvas group above forbids it.
    bool IsInteractable() const;

    // Runs the listeners when IsInteractable(); returns whether it did.
    bool Click();

    // Pointer state, from the router.
    bool hovered() const { return hovered_; }
    void SetHovered(bool value) { hovered_ = value; }
    bool pressed() const { return pressed_; }
    void SetPressed(bool value) { pressed_ = value; }
    State currentState() const;

    ButtonTransition transition() const { return transition_; }
    void SetTransition(ButtonTransition value) { transition_ = value; }
    // Null: the Image on the button's object.
    Image* targetGraphic() const;
    void SetTargetGraphic(Ref<Image> image) { targetGraphic_ = std::move(image); }
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string disabledSprite;
    // Puts the current state's look on the target graphic (LateUpdate does it every frame).
    void ApplyLook() const;

    const std::string& onClickHandler() const { return onClickHandler_; }
    void SetOnClickHandler(std::string name) { onClickHandler_ = std::move(name); }

    void Awake() override;
    void LateUpdate() override { ApplyLook(); }
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    ButtonTransition transition_ = ButtonTransition::ColorTint;
    Ref<Image> targetGraphic_;
    std::string onClickHandler_;
};

}  // namespace platform
