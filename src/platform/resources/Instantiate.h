#pragma once

namespace platform {

class GameObject;
class Prefab;
class Transform;

// Builds a new object tree from a template under `parent` (or as a root of the active scene)
// and returns its root, never null. Local position, rotation and scale are the template's,
// relative to `parent`. The tree is complete, with every field set and every reference
// resolved, before Awake and OnEnable run. Throws TemplateError, leaving nothing behind.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// The same from the template an object was built from (a template object, or any instance's
// root); an object that was not built from a template is a TemplateError naming it.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);

}  // namespace platform
