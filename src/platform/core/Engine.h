#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class GameObject;
class Scene;
class PhysicsWorld;
class TweenManager;
class GamePause;
class MainThreadDispatcher;
class SceneManager;
class Resources;
class IRenderBackend;
class IAudioBackend;

// Owns the scenes and the engine's subsystems and runs one frame at a time.
// Exactly one engine is current; tests make a fresh one per case.
class Engine final {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // One frame of `dt` real seconds: time, fixed physics steps, Start/Update, tweens and
    // timers, async continuations, LateUpdate, end-of-frame destroys and scene loads, backends.
    void Frame(float dt);

    TimeState& time() { return time_; }
    Scene& activeScene() { return *activeScene_; }
    Scene& persistentScene() { return *persistentScene_; }
    // Hidden store for template objects: never active, never updated.
    Scene& templateScene() { return *templateScene_; }

    PhysicsWorld& physics() { return *physics_; }
    TweenManager& tweens() { return *tweens_; }
    // Dialogs that pause the game hold it here.
    GamePause& pause() { return *pause_; }
    MainThreadDispatcher& dispatcher() { return *dispatcher_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }

    // Backends are owned by the caller and must outlive their use by the engine.
    void SetRenderBackend(IRenderBackend* backend) { render_ = backend; }
    void SetAudioBackend(IAudioBackend* backend) { audio_ = backend; }
    IRenderBackend* renderBackend() const { return render_; }
    IAudioBackend* audioBackend() const { return audio_; }

    // Deferred to the end of the frame.
    void Destroy(GameObject* object);
    void Destroy(Component* component);
    // Now: OnDisable, OnDestroy, then the object and its children are freed.
    void DestroyImmediate(GameObject* object);
    void DestroyImmediate(Component* component);
    void DontDestroyOnLoad(GameObject* object);

    // Destroys every root of the active scene and starts a new, empty one.
    void ReplaceActiveScene(const std::string& name);
    // Destroys every root of the active scene now.
    void ClearActiveScene() { DestroyAllIn(*activeScene_); }

    // Components of updated scenes in hierarchy order (active scene, then persistent one).
    void CollectComponents(std::vector<Ref<Component>>& out) const;

private:
    friend class Component;

    // The components that this frame runs, in hierarchy order; each knows its place, and one
    // that dies leaves a null behind.
    void CollectFrameComponents();
    void ForgetFrameComponent(int slot) { frameComponents_[static_cast<std::size_t>(slot)] = nullptr; }
    void ForgetFrameComponents();
    void FlushDestroys();
    void DestroyAllIn(Scene& scene);

    static Engine* current_;

    TimeState time_;
    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::unique_ptr<Scene> templateScene_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<GamePause> pause_;
    std::unique_ptr<MainThreadDispatcher> dispatcher_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    IRenderBackend* render_ = nullptr;
    IAudioBackend* audio_ = nullptr;
    std::vector<Ref<GameObject>> pendingObjectDestroys_;
    std::vector<Ref<Component>> pendingComponentDestroys_;
    std::vector<Component*> frameComponents_;
    // GameObject's structure epoch when frameComponents_ was listed; 0 when it was not.
    std::uint64_t frameComponentsEpoch_ = 0;
    bool inFrame_ = false;
};

// Free functions in the shape game code expects.
inline void Destroy(GameObject* object) { Engine::Current().Destroy(object); }
inline void DestroyImmediate(GameObject* object) { Engine::Current().DestroyImmediate(object); }

}  // namespace platform
