/*
 * Combines the canvas groups on an object and its ancestors into one answer for alpha, interaction
 * or raycasts. The three static queries share ForEachGroup, which walks up the parents, and differ
 * only in how they fold each group in.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace platform {

namespace {

// Calls `visit` for each enabled group from `object` upwards until one ignores its parents.
template <class Visit>
void ForEachGroup(const GameObject& object, Visit visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        bool stop = false;
        for (const CanvasGroup* group : o->GetComponents<CanvasGroup>()) {
            // A disabled group is skipped entirely, so its ignoreParentGroups does not end the
            // walk either.
            if (!group->enabled()) continue;
            visit(*group);
            stop = stop || group->ignoreParentGroups();
        }
        // Tested only after all groups on this object were visited, so their order on the object
        // does not matter.
        if (stop) return;
    }
}

}  // namespace

CanvasGroup& CanvasGroup::Of(GameObject& object) {
    if (auto* group = object.GetComponent<CanvasGroup>()) return *group;
    return *object.AddComponent<CanvasGroup>();
}

void CanvasGroup::SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }

// With no enabled group the result is 1. An alpha of 0.5 on the object and 0.4 on its parent give
// 0.2, or 0.5 if the object's group ignores its parents.
float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& g) { alpha *= g.alpha(); });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts(); });
    return allowed;
}

}  // namespace platform
