#pragma once

#include "platform/core/Component.h"
#include "platform/ui/ButtonClickedEvent.h"

namespace platform {

// A pressable piece of UI. The input backend (or a test) calls Click when the player presses
// it; listeners run only when the button can be used right now.
class Button final : public Component {
public:
    ButtonClickedEvent onClick;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // Interactable, enabled, active in the hierarchy, and no canvas group above forbids it.
    bool IsInteractable() const;

    // Runs the listeners when IsInteractable(); returns whether it did.
    bool Click();

private:
    bool interactable_ = true;
};

}  // namespace platform
