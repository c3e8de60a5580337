#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/async/Task.h"

namespace platform {

class Engine;

// Scenes registered by name with a builder that creates their objects. A load replaces the
// active scene at the end of the frame it was asked in: every root of the old scene is
// destroyed (objects passed to DontDestroyOnLoad survive), then the builder runs.
class SceneManager final {
public:
    // Creates the scene's objects; it runs with the new, empty scene active.
    using Builder = std::function<void()>;

    explicit SceneManager(Engine& engine);
    ~SceneManager();
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Registering a name again replaces its builder.
    void RegisterScene(std::string name, Builder builder);
    bool HasScene(std::string_view name) const;

    // Loads `name` at the end of this frame; a later request in the same frame wins.
    // A name that was never registered is a std::invalid_argument naming it, thrown here.
    void LoadScene(std::string_view name);
    // The same, with a task that completes once the scene is loaded and its builder has run
    // (its continuations run from the next dispatcher step). The task fails with the
    // builder's error, and ends cancelled when a request for another scene replaces this one
    // before the frame ends.
    Task<void> LoadSceneAsync(std::string_view name);

    const std::string& activeSceneName() const;
    // The scene that loads at the end of this frame, if any.
    const std::optional<std::string>& pendingSceneName() const { return pending_; }

    // Called by the engine at the end of each frame, after the frame's destroys. A builder's
    // error fails the waiting tasks; with nobody waiting it is thrown from here.
    void CompletePendingLoad();

private:
    const Builder& BuilderFor(std::string_view name) const;

    Engine& engine_;
    std::map<std::string, Builder, std::less<>> builders_;
    std::optional<std::string> pending_;
    std::vector<TaskCompletionSource<void>> waiters_;
};

}  // namespace platform
