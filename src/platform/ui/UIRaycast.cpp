/*
 * Finds the topmost graphic under a point by walking both scenes in hierarchy order with one
 * shared best hit. Visit passes the canvas and the narrowed mask clip down to the children and
 * replaces the hit whenever a later candidate is of equal or higher order. Click then goes from
 * that single hit to a button on or above it.
 */
#include "platform/ui/UIRaycast.h"

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

bool TakesPresses(const GameObject& object) {
    for (const Image* image : object.GetComponents<Image>()) {
        if (image->enabled() && image->raycastTarget()) return true;
    }
    for (const Text* text : object.GetComponents<Text>()) {
        if (text->enabled() && text->raycastTarget()) return true;
    }
    return false;
}

// The order means something only once an object is set; Visit checks the object first, so a canvas
// with a negative order can still give the first hit.
struct Hit {
    GameObject* object = nullptr;
    int order = 0;
};

// With canvases of order 0, 5 and 0 visited in turn, the second replaces the first and the third
// fails 0 >= 5. Children come after their parent, so they win over it.
void Visit(GameObject& object, const Canvas* canvas, std::optional<Rect> clip, Vector2 point, Hit& best) {
    if (!object.activeInHierarchy()) return;
    if (!canvas) {
        if (const auto* own = object.GetComponent<Canvas>(); own && own->isActiveAndEnabled()) canvas = own;
    }
    if (canvas) {
        clip = RectMask::Narrow(object, clip);
        // Nothing under a mask is pressed outside it.
        if (clip && !clip->ContainsExclusive(point)) return;
    }
    if (canvas && TakesPresses(object)) {
        const auto* rect = object.GetComponent<RectTransform>();
        // Later graphics are drawn over earlier ones of the same order, so they win ties.
        if (rect && (!best.object || canvas->sortingOrder() >= best.order) && rect->ContainsWorldPoint(point) &&
            CanvasGroup::AllowsRaycasts(object)) {
            best = {&object, canvas->sortingOrder()};
        }
    }
    for (const auto& child : object.children()) Visit(*child, canvas, clip, point, best);
}

}  // namespace

GameObject* UIRaycast::Raycast(Vector2 screenPoint) {
    Engine& engine = Engine::Current();
    Hit best;
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const auto& root : scene->roots()) Visit(*root, nullptr, std::nullopt, screenPoint, best);
    }
    return best.object;
}

// Only the topmost hit counts: if it has no button on or above it, the result is false and
// graphics below are not tried.
bool UIRaycast::Click(Vector2 screenPoint) {
    GameObject* hit = Raycast(screenPoint);
    if (!hit) return false;
    Button* button = hit->GetComponentInParent<Button>();
    return button && button->Click();
}

}  // namespace platform
