#pragma once

#include "platform/core/Object.h"

namespace platform {

class GameObject;
class Transform;
class Collider2D;
struct Collision2D;
class TaskBinder;

// Base of every behaviour on a game object. Lifecycle as in a classic engine:
// Awake when the object first becomes active in the hierarchy, OnEnable/OnDisable as it is
// switched on and off, Start once before the first Update, OnDestroy when it dies.
class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    // The sibling of class T that this component cannot work without: a std::logic_error
    // naming the object, the missing class and this component's class when there is none.
    template <class T>
    T& RequireComponent() const;
    // Checks all the siblings at once, so that the error names every one that is missing.
    template <class... T>
    void RequireComponents() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions only note that the class has none, so that frames stop calling them.
    virtual void Update() { noUpdate_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Physics messages, delivered after the physics step that produced them. The base versions
    // only note that the class has none, so that later messages of that kind pass it by.
    enum class PhysicsMessage : unsigned char { TriggerEnter = 1, TriggerExit = 2, CollisionEnter = 4, CollisionExit = 8 };
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) { Lacks(PhysicsMessage::TriggerEnter); }
    virtual void OnTriggerExit2D(Collider2D& /*other*/) { Lacks(PhysicsMessage::TriggerExit); }
    virtual void OnCollisionEnter2D(const Collision2D& /*collision*/) { Lacks(PhysicsMessage::CollisionEnter); }
    virtual void OnCollisionExit2D(const Collision2D& /*collision*/) { Lacks(PhysicsMessage::CollisionExit); }
    // False once the class was seen to have no handler of its own for `message`.
    bool MayHandle(PhysicsMessage message) const { return (lackedMessages_ & static_cast<unsigned>(message)) == 0; }

    // Behaviour-tree leaf tasks that this component offers to trees on its object.
    virtual void RegisterTasks(TaskBinder& /*binder*/) {}

    // Lifecycle bookkeeping, driven by GameObject and Engine only.
    bool awoken() const { return awoken_; }
    bool started() const { return started_; }
    bool enableNotified() const { return enableNotified_; }

private:
    friend class GameObject;
    friend class Engine;
    friend class Transform;

    void Lacks(PhysicsMessage message) { lackedMessages_ |= static_cast<unsigned char>(message); }

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableNotified_ = false;
    bool destroyed_ = false;
    bool noUpdate_ = false;
    bool noLateUpdate_ = false;
    unsigned char lackedMessages_ = 0;
    // Place in the running frame's list of components, so that dying can clear it; -1 outside.
    int frameSlot_ = -1;
};

}  // namespace platform

#include "platform/core/GameObject.h"

namespace platform {

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}

template <class T>
T& Component::RequireComponent() const {
    if (T* t = GetComponent<T>()) return *t;
    gameObject_->ThrowMissing({&typeid(T)}, this);
}

template <class... T>
void Component::RequireComponents() const {
    std::vector<const std::type_info*> missing;
    ((GetComponent<T>() ? void() : missing.push_back(&typeid(T))), ...);
    if (!missing.empty()) gameObject_->ThrowMissing(missing, this);
}

}  // namespace platform
