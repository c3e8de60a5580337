#pragma once

#include "platform/core/Component.h"

namespace platform {

class GameObject;

// Fades and locks a whole piece of UI at once: its object and everything below it. Groups
// nest (alphas multiply, any group that forbids wins) unless one ignores the groups above it.
// Only enabled groups count.
class CanvasGroup final : public Component {
public:
    float alpha() const { return alpha_; }
    // Clamped to [0, 1].
    void SetAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool value) { interactable_ = value; }
    // False lets pointer presses pass through to what lies underneath.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool value) { blocksRaycasts_ = value; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void SetIgnoreParentGroups(bool value) { ignoreParentGroups_ = value; }

    // The group on `object`, added when it has none.
    static CanvasGroup& Of(GameObject& object);

    // What the groups on `object` and above it make of it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace platform
