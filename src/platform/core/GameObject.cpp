/*
 * Keeps the object tree: creation, ownership, activity and the component callbacks that follow
 * from it. A placed object is held by one unique_ptr, in its parent's child list or its scene's
 * root list. Activity answers are cached against a shared hierarchy epoch, while the structure
 * epoch tells the engine that its frame list is stale, so code that changes the tree must move the
 * right one. RefreshLifecycle then brings Awake, OnEnable and OnDisable in line with the new
 * state.
 */
#include "platform/core/GameObject.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/ClassName.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/scene/Scene.h"

namespace platform {

GameObject::GameObject(std::string name) : name_(std::move(name)) {}

GameObject::~GameObject() {
    // Children go first so that their components never see a half-destroyed parent.
    children_.clear();
    ForgetLookups();
    components_.clear();
    // Cleared again because a component's destructor may call GetComponent and fill the cache
    // anew.
    ForgetLookups();
}

// Puts the Transform in by hand, without running callbacks: the object has no owner yet, and its
// Awake comes with the RefreshLifecycle in Create.
std::unique_ptr<GameObject> GameObject::NewWithTransform(std::string name) {
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name)));
    auto transform = std::make_unique<Transform>();
    owned->transform_ = transform.get();
    transform->gameObject_ = owned.get();
    owned->components_.push_back(std::move(transform));
    return owned;
}

GameObject* GameObject::Create(std::string name, Transform* parent) {
    if (!parent) return Create(std::move(name), Engine::Current().activeScene());
    std::unique_ptr<GameObject> owned = NewWithTransform(std::move(name));
    GameObject* object = owned.get();
    object->parent_ = &parent->gameObject();
    object->parent_->children_.push_back(std::move(owned));
    // The hierarchy epoch can stay: a new object's activeEpoch_ is 0, so it has no remembered
    // activity to go stale.
    StructureChanged();
    object->RefreshLifecycle();
    return object;
}

GameObject* GameObject::Create(std::string name, Scene& scene) {
    std::unique_ptr<GameObject> owned = NewWithTransform(std::move(name));
    GameObject* object = owned.get();
    object->scene_ = &scene;
    scene.roots_.push_back(std::move(owned));
    StructureChanged();
    object->RefreshLifecycle();
    return object;
}

void GameObject::ThrowMissing(const std::vector<const std::type_info*>& missing, const Component* requester) const {
    std::string names;
    for (const std::type_info* type : missing) names += (names.empty() ? "" : ", ") + ClassName(*type);
    if (!requester) throw std::logic_error(fmt::format("\"{}\" has no {}", name_, names));
    throw std::logic_error(
        fmt::format("\"{}\" has no {}, which its {} needs", name_, names, ClassName(typeid(*requester))));
}

// True only if this object and all its ancestors are switched on and the root's scene is updated;
// an object without an owner counts as inactive. The recursion fills the ancestors' caches too, so
// siblings asked later stop at the parent.
bool GameObject::activeInHierarchy() const {
    if (activeEpoch_ == hierarchyEpoch_) return activeCached_;
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy() : scene_ && scene_->updated());
    activeCached_ = active;
    activeEpoch_ = hierarchyEpoch_;
    return active;
}

Scene* GameObject::scene() const {
    const GameObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->scene_;
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    // Switching off only hides components that the engine's list of the frame's components
    // may hold, and the frame passes over them while they are off; switching on may bring in
    // components that list lacks.
    if (value) {
        HierarchyChanged();
    } else {
        // Remembered activity answers must still be dropped, here and in the whole subtree.
        ++hierarchyEpoch_;
    }
    RefreshLifecycle();
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    components_.push_back(std::move(component));
    // Must precede the refresh, or a remembered null would hide the new component from a
    // GetComponent call in its own Awake.
    ForgetLookups();
    RefreshComponent(*raw);
    return raw;
}

// Awake runs once, when the object is first active, even if the component is disabled; OnEnable
// also needs the enabled flag.
void GameObject::RefreshComponent(Component& c) {
    if (c.destroyed_ || destroying_) return;
    const bool active = activeInHierarchy();
    if (active && !c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (c.destroyed_ || destroying_) return;
    }
    // enabled_ is read after Awake, so a component that disables itself there gets no OnEnable.
    const bool shouldRun = active && c.enabled_;
    if (shouldRun && !c.enableNotified_) {
        // Set before the call, so a refresh started by the handler does not notify twice.
        c.enableNotified_ = true;
        c.OnEnable();
    } else if (!shouldRun && c.enableNotified_) {
        c.enableNotified_ = false;
        c.OnDisable();
    }
}

void GameObject::RefreshLifecycle() {
    if (destroying_) return;
    Ref<GameObject> self(this);
    // Index loop: a component's Awake may add further components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
        RefreshComponent(*components_[i]);
        // A callback may have freed this object or begun destroying it, and then no member may be
        // touched.
        if (!self || destroying_) return;
    }
    // Callbacks may add, move or free children, so a copy is walked, and a child that has since
    // left for another parent is skipped.
    std::vector<Ref<GameObject>> kids;
    kids.reserve(children_.size());
    for (const auto& child : children_) kids.emplace_back(child.get());
    for (const auto& kid : kids) {
        if (kid && kid->parent_ == this) kid->RefreshLifecycle();
    }
}

// Needs a parent or a scene, so it must not be called between DetachFromOwner and the setting of
// new links.
std::vector<std::unique_ptr<GameObject>>& GameObject::OwnerList() {
    return parent_ ? parent_->children_ : scene_->roots_;
}

// The caller receives ownership; dropping the result frees the object and its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromOwner() {
    auto& list = OwnerList();
    auto it = std::find_if(list.begin(), list.end(), [this](const auto& p) { return p.get() == this; });
    assert(it != list.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parent_ = nullptr;
    scene_ = nullptr;
    HierarchyChanged();
    return owned;
}

void GameObject::Reparent(GameObject& child, GameObject* newParent, Scene* newScene, int siblingIndex) {
    // Read before detaching, which clears the links that scene() follows. Under a parent it stays
    // null, as only roots carry a scene.
    Scene* targetScene = newParent ? nullptr : (newScene ? newScene : child.scene());
    std::unique_ptr<GameObject> owned = child.DetachFromOwner();
    child.parent_ = newParent;
    child.scene_ = targetScene;
    HierarchyChanged();
    ++Transform::scaleWrites_;
    auto& list = child.OwnerList();
    // The index counts places after removal: moving A in [A, B, C] to 2 leaves [B, C], so A is
    // appended.
    if (siblingIndex < 0 || siblingIndex >= static_cast<int>(list.size())) {
        list.push_back(std::move(owned));
    } else {
        list.insert(list.begin() + siblingIndex, std::move(owned));
    }
}

int GameObject::SiblingIndex() {
    auto& list = OwnerList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void GameObject::MoveToSiblingIndex(int index) {
    auto& list = OwnerList();
    const int current = SiblingIndex();
    if (current < 0) return;
    std::unique_ptr<GameObject> owned = std::move(list[static_cast<size_t>(current)]);
    list.erase(list.begin() + current);
    // Also counted after removal: A moved to 2 in [A, B, C, D] gives [B, C, A, D].
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
    StructureChanged();
}

int Transform::GetSiblingIndex() const { return gameObject().SiblingIndex(); }
void Transform::SetSiblingIndex(int index) { gameObject().MoveToSiblingIndex(index); }
// Any index past the end is clamped to the last place.
void Transform::SetAsLastSibling() { gameObject().MoveToSiblingIndex(1 << 30); }

}  // namespace platform
