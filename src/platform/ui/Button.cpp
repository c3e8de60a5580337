/*
 * Works out which state a button is in, shows it on the target graphic and runs the click
 * listeners. The pointer flags and IsInteractable feed currentState, which ApplyLook turns into a
 * tint or a sprite. Awake adds the named handler to onClick, so it runs through Click like any
 * other listener.
 */
#include "platform/ui/Button.h"

#include <array>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIHandlers.h"

namespace platform {

bool Button::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

bool Button::Click() {
    if (!IsInteractable()) return false;
    // A listener may destroy the button, so no member is touched after this call.
    onClick.Invoke();
    return true;
}

Button::State Button::currentState() const {
    // The order sets the priority: a locked button looks disabled even while held, and a held one
    // looks pressed even while hovered.
    if (!IsInteractable()) return State::Disabled;
    if (pressed_) return State::Pressed;
    if (hovered_) return State::Highlighted;
    return State::Normal;
}

Image* Button::targetGraphic() const {
    // Once a graphic has been assigned, Get alone answers, even with null; the Image on the
    // button's own object is used only when there is no assignment.
    if (targetGraphic_.block()) return targetGraphic_.Get();
    return GetComponent<Image>();
}

void Button::ApplyLook() const {
    if (transition_ == ButtonTransition::None) return;
    Image* image = targetGraphic();
    if (!image) return;
    const auto index = static_cast<size_t>(currentState());
    if (transition_ == ButtonTransition::ColorTint) {
        // Ordered like State, whose value is the index: Pressed is 2 and picks pressedColor.
        const std::array<const Color*, 4> colors{&normalColor, &highlightedColor, &pressedColor, &disabledColor};
        image->SetStateTint(*colors[index]);
    } else {
        static const std::string kOwn;
        const std::array<const std::string*, 4> sprites{&kOwn, &highlightedSprite, &pressedSprite, &disabledSprite};
        image->SetOverrideSprite(*sprites[index]);
    }
}

void Button::Awake() {
    if (onClickHandler_.empty()) return;
    std::string why;
    if (auto handler = UIHandlers::Instance().Bind(gameObject(), onClickHandler_, why)) {
        onClick.AddListener(std::move(handler));
    } else {
        Log::Error().error("button \"{}\": {}", gameObject().name(), why);
    }
}

void Button::OnDisable() {
    // A hidden button is neither under a pointer nor held by one when it comes back.
    hovered_ = false;
    pressed_ = false;
    // Runs after the flags are cleared, so the look left behind cannot be the pressed or
    // highlighted one.
    ApplyLook();
}

}  // namespace platform
