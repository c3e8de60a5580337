#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class Button;
class GameObject;

// Turns pointer presses into button clicks: a press and a release over the same Button click it
// (through UIRaycast::Click at the release point); a press dragged off the button, or released
// over another one, clicks nothing. Pointers are told apart by id (the mouse and each finger).
// The button a pointer holds shows as pressed until it is let go, the one the mouse is over as
// hovered. A press and release on an InputField gives it the focus; a press anywhere else takes
// the focus from the focused field.
class UIClickRouter final {
public:
    void Press(std::int64_t pointer, Vector2 screenPoint);
    // Returns whether a button acted.
    bool Release(std::int64_t pointer, Vector2 screenPoint);
    // The mouse (no button needed) moved to `screenPoint`.
    void Hover(Vector2 screenPoint);
    void Cancel(std::int64_t pointer);
    void CancelAll();

private:
    struct Held {
        Ref<GameObject> pressed;
        Ref<Button> button;
    };
    std::unordered_map<std::int64_t, Held> pressed_;
    Ref<Button> hovered_;
};

}  // namespace platform
