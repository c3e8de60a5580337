#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/math/Rect.h"

namespace platform {

class GameObject;

// Clips the screen UI of its object and of everything below it to its RectTransform's rect:
// what lies outside is neither drawn nor pressed. Masks nest (the clip is what all of them
// share); a mask of no size hides everything under it. Only enabled masks on objects with a
// RectTransform count.
class RectMask final : public Component {
public:
    // `outer` narrowed by an enabled mask on `object` (its world rect: under a root canvas,
    // screen pixels); `outer` itself when the object has none. For walks down a hierarchy.
    static std::optional<Rect> Narrow(const GameObject& object, const std::optional<Rect>& outer);
    // The clip that the masks on `object` and above it make; empty when nothing clips it.
    static std::optional<Rect> ClipOf(const GameObject& object);
};

}  // namespace platform
