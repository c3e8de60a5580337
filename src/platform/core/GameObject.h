#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"

namespace platform {

class Component;
class Transform;
class Scene;
class Prefab;

// A node of the scene graph: a name, an active flag, a Transform and components.
// A root belongs to a scene; every other object belongs to its parent.
class GameObject final : public Object {
public:
    // Creates an object under `parent`, or as a root of the active scene when null.
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr);
    // Creates a root of `scene` (template objects go to the engine's hidden template scene).
    static GameObject* Create(std::string name, Scene& scene);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void SetActive(bool value);

    Transform& transform() const { return *transform_; }
    GameObject* parent() const { return parent_; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    Scene* scene() const;

    // True once Destroy/DestroyImmediate has started on this object.
    bool isDestroying() const { return destroying_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args);

    // First component of class T (or derived from it); null when there is none.
    template <class T>
    T* GetComponent() const;
    // The component of class T that the caller cannot work without: a std::logic_error naming
    // this object and the class when there is none.
    template <class T>
    T& RequireComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    // Self first, then children depth-first; inactive objects only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // The template this object tree was built from (set on the root of every instance).
    const std::shared_ptr<const Prefab>& sourcePrefab() const { return sourcePrefab_; }
    void SetSourcePrefab(std::shared_ptr<const Prefab> prefab) { sourcePrefab_ = std::move(prefab); }

    // Runs Awake/OnEnable/OnDisable for this subtree as its active and enabled flags require.
    void RefreshLifecycle();

private:
    friend class Engine;
    friend class Component;
    friend class Transform;
    friend class Scene;

    explicit GameObject(std::string name);
    // Not yet owned by a parent or a scene.
    static std::unique_ptr<GameObject> NewWithTransform(std::string name);
    Component* AttachComponent(std::unique_ptr<Component> component);
    // Moves ownership of `child` under this object (or out to `newScene` when this is null).
    static void Reparent(GameObject& child, GameObject* newParent, Scene* newScene, int siblingIndex = -1);
    std::unique_ptr<GameObject> DetachFromOwner();
    std::vector<std::unique_ptr<GameObject>>& OwnerList();
    void RefreshComponent(Component& component);
    int SiblingIndex();
    void MoveToSiblingIndex(int index);
    // `requester`, when given, is named as the component that needed the missing ones.
    [[noreturn]] void ThrowMissing(const std::vector<const std::type_info*>& missing, const Component* requester) const;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const;
    // Every remembered GetComponent answer is dropped whenever the component list changes.
    void ForgetLookups() {
        lookups_.clear();
        StructureChanged();
    }
    // Any change of an active flag, a parent or a scene makes every remembered
    // activeInHierarchy answer stale at once.
    static void HierarchyChanged() {
        ++hierarchyEpoch_;
        StructureChanged();
    }
    // Any object made, moved or reordered, or component list changed, as well as any
    // hierarchy change, makes the engine's list of the frame's components stale.
    static void StructureChanged() { ++structureEpoch_; }

    // What GetComponent<T> found (null included), by T; a component holds few distinct kinds.
    struct Lookup {
        const std::type_info* type;
        void* found;
    };

    static inline std::uint64_t hierarchyEpoch_ = 1;
    static inline std::uint64_t structureEpoch_ = 1;

    std::string name_;
    bool activeSelf_ = true;
    bool destroying_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots only
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::shared_ptr<const Prefab> sourcePrefab_;
    mutable std::vector<Lookup> lookups_;
    mutable std::uint64_t activeEpoch_ = 0;
    mutable bool activeCached_ = false;
};

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    AttachComponent(std::move(component));
    return raw;
}

template <class T>
T* GameObject::GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Lookup& lookup : lookups_) {
        if (lookup.type == type) return static_cast<T*>(lookup.found);
    }
    T* found = nullptr;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            found = t;
            break;
        }
    }
    lookups_.push_back({type, found});
    return found;
}

template <class T>
T& GameObject::RequireComponent() const {
    if (T* t = GetComponent<T>()) return *t;
    ThrowMissing({&typeid(T)}, nullptr);
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* t = dynamic_cast<T*>(c.get())) {
            out.push_back(t);
            if (firstOnly) return;
        }
    }
    for (const auto& child : children_) {
        child->CollectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, true);
    return out.empty() ? nullptr : out.front();
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_) {
        if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
}

}  // namespace platform

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
