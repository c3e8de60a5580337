#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {

class GameObject;

// Turns pointer presses into button clicks: a press and a release over the same Button click it
// (through UIRaycast::Click at the release point); a press dragged off the button, or released
// over another one, clicks nothing. Pointers are told apart by id (the mouse and each finger).
class UIClickRouter final {
public:
    void Press(std::int64_t pointer, Vector2 screenPoint);
    // Returns whether a button acted.
    bool Release(std::int64_t pointer, Vector2 screenPoint);
    void Cancel(std::int64_t pointer) { pressed_.erase(pointer); }
    void CancelAll() { pressed_.clear(); }

private:
    std::unordered_map<std::int64_t, Ref<GameObject>> pressed_;
};

}  // namespace platform
