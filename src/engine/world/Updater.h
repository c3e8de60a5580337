#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/world/EntityComponent.h"

namespace engine {

// The per-step hooks of one entity. Its components register callbacks when they are created;
// every list runs from the callback added last to the one added first.
class Updater final : public EntityComponent {
public:
    using Callback = std::function<void()>;
    // Receives the step length in seconds.
    using UpdateCallback = std::function<void(float)>;

    Updater& OnBegin(Callback callback);
    Updater& OnEnd(Callback callback);
    Updater& OnPause(Callback callback);
    Updater& OnResume(Callback callback);
    Updater& OnUpdate(UpdateCallback callback);

    // Run when the entity joins the world.
    void Begin();
    // Run when the entity leaves the world.
    void End();
    void Pause();
    void Resume();
    // One battle step of `delta` seconds.
    void ProcessUpdate(float delta);

private:
    // Each callback lives in its own allocation so that one appended while its list runs
    // does not move the callback that is running; it is first called in the next pass.
    template <class F>
    using List = std::vector<std::unique_ptr<F>>;

    List<Callback> beginCallbacks_;
    List<Callback> endCallbacks_;
    List<Callback> pauseCallbacks_;
    List<Callback> resumeCallbacks_;
    List<UpdateCallback> updateCallbacks_;
};

}  // namespace engine
