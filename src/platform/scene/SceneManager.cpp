/*
 * Keeps scene builders by name and splits a load in two: LoadScene only records the request, and
 * CompletePendingLoad later replaces the active scene, runs the builder and settles the tasks
 * handed out by LoadSceneAsync. At most one request is pending at a time.
 */
#include "platform/scene/SceneManager.h"

#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/scene/Scene.h"

namespace platform {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}
SceneManager::~SceneManager() = default;

void SceneManager::RegisterScene(std::string name, Builder builder) {
    if (name.empty()) throw std::invalid_argument("SceneManager: a scene needs a name");
    if (!builder) throw std::invalid_argument(fmt::format("SceneManager: scene \"{}\" needs a builder", name));
    // Registering a name again replaces its builder.
    builders_.insert_or_assign(std::move(name), std::move(builder));
}

bool SceneManager::HasScene(std::string_view name) const { return builders_.find(name) != builders_.end(); }

const SceneManager::Builder& SceneManager::BuilderFor(std::string_view name) const {
    auto it = builders_.find(name);
    if (it != builders_.end()) return it->second;
    std::string known;
    for (const auto& [registered, builder] : builders_) known += (known.empty() ? "" : ", ") + registered;
    throw std::invalid_argument(fmt::format("SceneManager: no scene named \"{}\" is registered (registered: {})", name,
                                            known.empty() ? "none" : known));
}

void SceneManager::LoadScene(std::string_view name) {
    // Called for its exception: an unknown name fails here, before the pending request is touched.
    BuilderFor(name);
    // Asking for the same scene again keeps those already waiting; asking for another cancels
    // their tasks.
    if (pending_ && *pending_ != name) {
        for (const auto& waiter : waiters_) waiter.TrySetCanceled();
        waiters_.clear();
    }
    pending_ = std::string(name);
}

Task<void> SceneManager::LoadSceneAsync(std::string_view name) {
    // Must come before the new waiter is added, or a change of scene would cancel that one too.
    LoadScene(name);
    TaskCompletionSource<void> done;
    waiters_.push_back(done);
    return done.task();
}

const std::string& SceneManager::activeSceneName() const { return engine_.activeScene().name(); }

void SceneManager::CompletePendingLoad() {
    if (!pending_) return;
    const std::string name = std::move(*pending_);
    // Cleared before the builder runs, so a load the builder asks for stays pending for the next
    // call.
    pending_.reset();
    // The builder may register scenes or ask for the next load, so this works from copies.
    auto waiters = std::move(waiters_);
    waiters_.clear();
    const Builder builder = BuilderFor(name);
    engine_.ReplaceActiveScene(name);
    try {
        builder();
    } catch (...) {
        // A builder's failure goes to the waiting tasks if there are any, else to the caller. The
        // active scene has already been replaced by then.
        if (waiters.empty()) throw;
        for (const auto& waiter : waiters) waiter.TrySetException(std::current_exception());
        return;
    }
    for (const auto& waiter : waiters) waiter.TrySetResult();
}

}  // namespace platform
