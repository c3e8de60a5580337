/*
 * Finds the clip by walking from an object up its parents and intersecting the rects of the
 * enabled masks on the way.
 */
#include "platform/ui/RectMask.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace platform {

std::optional<Rect> RectMask::Narrow(const GameObject& object, const std::optional<Rect>& outer) {
    const auto* mask = object.GetComponent<RectMask>();
    if (!mask || !mask->enabled()) return outer;
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) return outer;
    const Rect own = rect->worldRect();
    // The first mask found gives its whole rect; without an outer clip there is nothing to
    // intersect.
    return outer ? Rect::Intersection(*outer, own) : own;
}

std::optional<Rect> RectMask::ClipOf(const GameObject& object) {
    std::optional<Rect> clip;
    for (const GameObject* o = &object; o; o = o->parent()) clip = Narrow(*o, clip);
    return clip;
}

}  // namespace platform
