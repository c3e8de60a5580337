/*
 * Drives the game frame by frame and decides when scene objects die. Frame advances the clock,
 * physics, component callbacks, tweens and the dispatcher, then flushes queued destroys, completes
 * a pending scene load and calls the backends. The components to run come from a cached list of
 * raw pointers, rebuilt only when GameObject's structure epoch has moved. Queued destroys and
 * scene teardown go through DestroyImmediate, which notifies a whole subtree before freeing it.
 */
#include "platform/core/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/audio/IAudioBackend.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/GamePause.h"
#include "platform/core/Transform.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/IRenderBackend.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"

namespace platform {

Engine* Engine::current_ = nullptr;

Engine::Engine()
    : activeScene_(std::make_unique<Scene>("Untitled")),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad")),
      templateScene_(std::make_unique<Scene>("Templates", false)) {
    // Thrown before current_ is touched, and a constructor that throws runs no destructor, so the
    // engine already running stays current.
    if (current_) throw std::logic_error("Engine: another engine is already running");
    current_ = this;
    physics_ = std::make_unique<PhysicsWorld>();
    tweens_ = std::make_unique<TweenManager>();
    // Takes references to the clock and the tween manager, so tweens_ must exist by now.
    pause_ = std::make_unique<GamePause>(time_, *tweens_);
    dispatcher_ = std::make_unique<MainThreadDispatcher>();
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>();
}

Engine::~Engine() {
    // No component keeps a place in a list that goes with the engine.
    ForgetFrameComponents();
    // The scenes are emptied while the subsystems and current_ still stand, because OnDisable and
    // OnDestroy handlers may reach for them.
    DestroyAllIn(*activeScene_);
    DestroyAllIn(*persistentScene_);
    DestroyAllIn(*templateScene_);
    scenes_.reset();
    // Goes before the tweens: a Hold released later then finds its weak pointer expired and does
    // not touch a dead TweenManager.
    pause_.reset();
    tweens_.reset();
    dispatcher_.reset();
    resources_.reset();
    physics_.reset();
    current_ = nullptr;
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("Engine: no engine is running");
    return *current_;
}

bool Engine::HasCurrent() { return current_ != nullptr; }

void Engine::Frame(float dt) {
    // A nested call from a component callback could rebuild frameComponents_ under the loop that
    // walks it.
    if (inFrame_) throw std::logic_error("Engine: a frame cannot run inside another frame");
    time_.unscaledDeltaTime = dt;
    // With dt 0.02 and timeScale 0.5, scaled time moves by 0.01 and unscaled time by 0.02; at
    // scale 0 only the unscaled clock moves.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    time_.unscaledTime += dt;
    ++time_.frameCount;

    physics_->Advance(time_.deltaTime);

    // Released on the way out too, should a handler throw.
    struct Release {
        Engine& engine;
        ~Release() { engine.inFrame_ = false; }
    } release{*this};
    CollectFrameComponents();
    // All Starts come before the first Update. Components added during these passes are not in the
    // list, so they start next frame and the loops' iterators stay valid.
    for (Component* c : frameComponents_) {
        if (c && !c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) {
            c->started_ = true;
            c->Start();
        }
    }
    // A component whose class was seen to have no Update (or LateUpdate) is passed over before
    // its object is looked at: the call would do nothing.
    for (Component* c : frameComponents_) {
        // A component that was disabled during the Start pass and enabled since is still not
        // started, so its Update waits for the next frame.
        if (c && !c->noUpdate_ && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
    }

    // Tweens get both the scaled and the real step, so those on real time can go on while the
    // scaled step is 0.
    tweens_->Update(time_.deltaTime, dt);
    dispatcher_->Update(dt);

    for (Component* c : frameComponents_) {
        if (c && !c->noLateUpdate_ && c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->LateUpdate();
    }
    inFrame_ = false;

    // Runs before the pending load and the backends, so neither meets objects whose destroy was
    // queued during the frame.
    FlushDestroys();
    scenes_->CompletePendingLoad();

    if (render_) render_->Render(*this);
    if (audio_) audio_->Update(*this);
}

namespace {

// Visits an object's components before its children's; an inactive object cuts off its whole
// subtree. The visitor must not change the tree, since the loops walk the live lists.
template <class Visit>
void VisitActiveTree(const GameObject& object, Visit& visit) {
    if (!object.activeInHierarchy()) return;
    for (const auto& c : object.components()) visit(c.get());
    for (const auto& child : object.children()) VisitActiveTree(*child, visit);
}

// Pre-order list of a subtree, so destruction can walk it while handlers change it.
void ListTree(GameObject& object, std::vector<Ref<GameObject>>& out) {
    out.emplace_back(&object);
    for (const auto& child : object.children()) ListTree(*child, out);
}

}  // namespace

// Disabled components on active objects are listed too, so callers have to check the enabled state
// themselves.
void Engine::CollectComponents(std::vector<Ref<Component>>& out) const {
    out.clear();
    auto add = [&out](Component* c) { out.emplace_back(c); };
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& root : scene->roots()) VisitActiveTree(*root, add);
    }
}

void Engine::CollectFrameComponents() {
    // Raised before the early return, so the nested-frame check also holds on frames that reuse
    // the list.
    inFrame_ = true;
    // Kept while nothing was made, moved, switched or given components: only those change
    // the list or its order. A component that started since stays listed, and its empty
    // Update or LateUpdate does nothing.
    if (frameComponentsEpoch_ == GameObject::structureEpoch_) return;
    ForgetFrameComponents();
    frameComponentsEpoch_ = GameObject::structureEpoch_;
    auto add = [this](Component* c) {
        // Nothing would run for a started component without an Update or a LateUpdate.
        if (c->started_ && c->noUpdate_ && c->noLateUpdate_) return;
        // The slot is the index the next push_back fills: the third component listed gets 2.
        // ForgetFrameComponent nulls that entry in place, so the other slots stay right even in
        // the middle of a pass.
        c->frameSlot_ = static_cast<int>(frameComponents_.size());
        frameComponents_.push_back(c);
    };
    for (const Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
        for (const auto& root : scene->roots()) VisitActiveTree(*root, add);
    }
}

void Engine::ForgetFrameComponents() {
    for (Component* c : frameComponents_) {
        if (c) c->frameSlot_ = -1;
    }
    frameComponents_.clear();
    // The structure epoch starts at 1 and only grows, so 0 does not match it and the next
    // collection lists afresh.
    frameComponentsEpoch_ = 0;
}

// The object is not marked here, so it stays live until the flush and may be queued twice; the
// flush tests each reference before using it.
void Engine::Destroy(GameObject* object) {
    if (object && !object->destroying_) pendingObjectDestroys_.emplace_back(object);
}

void Engine::Destroy(Component* component) {
    if (component) pendingComponentDestroys_.emplace_back(component);
}

void Engine::DestroyImmediate(GameObject* object) {
    if (!object || object->destroying_) return;
    std::vector<Ref<GameObject>> tree;
    ListTree(*object, tree);
    for (const auto& o : tree) {
        // The whole tree is marked before any handler runs: RefreshLifecycle and a nested
        // DestroyImmediate then return at once for each of these objects.
        if (o) o->destroying_ = true;
    }
    for (const auto& o : tree) {
        if (!o) continue;
        for (const auto& c : o->components_) {
            if (c->enableNotified_) {
                c->enableNotified_ = false;
                c->OnDisable();
            }
        }
    }
    for (const auto& o : tree) {
        if (!o) continue;
        // Indexed because an OnDestroy handler may add components to this list. A component that
        // never awoke gets no OnDestroy.
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (c->awoken_ && !c->destroyed_) {
                c->destroyed_ = true;
                c->OnDestroy();
            }
        }
    }
    if (Ref<GameObject> alive(object); alive) {
        std::unique_ptr<GameObject> owned = object->DetachFromOwner();
        owned.reset();
    }
}

void Engine::DestroyImmediate(Component* component) {
    if (!component || component->destroyed_) return;
    // The object keeps a raw pointer to its Transform, which would dangle.
    if (dynamic_cast<Transform*>(component)) {
        throw std::logic_error("Engine: a Transform cannot be destroyed without its object");
    }
    GameObject& owner = component->gameObject();
    if (component->enableNotified_) {
        component->enableNotified_ = false;
        component->OnDisable();
    }
    if (component->awoken_) {
        component->destroyed_ = true;
        component->OnDestroy();
    }
    // Also covers a component that never awoke and so skipped the block above.
    component->destroyed_ = true;
    auto& list = owner.components_;
    auto it = std::find_if(list.begin(), list.end(), [component](const auto& p) { return p.get() == component; });
    if (it != list.end()) {
        list.erase(it);
        // Remembered GetComponent answers may point at the component just freed.
        owner.ForgetLookups();
    }
}

void Engine::FlushDestroys() {
    // Destroys made by OnDestroy handlers land in the lists again and are flushed too.
    while (!pendingObjectDestroys_.empty() || !pendingComponentDestroys_.empty()) {
        // Moved into a local first, so handlers can queue more destroys without disturbing the
        // loop.
        auto components = std::move(pendingComponentDestroys_);
        pendingComponentDestroys_.clear();
        for (const auto& c : components) {
            if (c) DestroyImmediate(c.Get());
        }
        auto objects = std::move(pendingObjectDestroys_);
        pendingObjectDestroys_.clear();
        for (const auto& o : objects) {
            if (o) DestroyImmediate(o.Get());
        }
    }
}

// Rereads the root list on every pass, because handlers may add or remove roots; roots they add
// are destroyed as well.
void Engine::DestroyAllIn(Scene& scene) {
    while (!scene.roots_.empty()) {
        GameObject* root = scene.roots_.back().get();
        if (root->destroying_) {
            root->DetachFromOwner();  // already on its way out; just free it
            continue;
        }
        DestroyImmediate(root);
    }
}

void Engine::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // The whole tree moves, so passing a child carries its root and siblings along.
    GameObject* root = &object->transform().root()->gameObject();
    if (root->scene_ == persistentScene_.get()) return;
    GameObject::Reparent(*root, nullptr, persistentScene_.get());
}

// The Scene object itself is kept, only emptied and renamed, so references to it stay valid.
void Engine::ReplaceActiveScene(const std::string& name) {
    DestroyAllIn(*activeScene_);
    activeScene_->name_ = name;
}

}  // namespace platform
