/*
 * Stores callbacks in five lists and runs a whole list when the matching hook is called.
 * Registration returns the updater itself, so calls can be chained.
 */
#include "engine/world/Updater.h"

#include <utility>

namespace engine {

namespace {

template <class F>
void Append(std::vector<std::unique_ptr<F>>& list, F callback) {
    list.push_back(std::make_unique<F>(std::move(callback)));
}

// The start index is taken once, so callbacks appended during the run are not reached: with 3
// entries it visits 2, 1, 0. Indexing afresh each time stays valid when the vector reallocates,
// which an iterator would not.
template <class F, class... Args>
void RunBackwards(const std::vector<std::unique_ptr<F>>& list, Args... args) {
    for (std::size_t i = list.size(); i-- > 0;) {
        // An empty std::function can be registered; calling it would throw, so it is skipped.
        if (*list[i]) (*list[i])(args...);
    }
}

}  // namespace

Updater& Updater::OnBegin(Callback callback) {
    Append(beginCallbacks_, std::move(callback));
    return *this;
}

Updater& Updater::OnEnd(Callback callback) {
    Append(endCallbacks_, std::move(callback));
    return *this;
}

Updater& Updater::OnPause(Callback callback) {
    Append(pauseCallbacks_, std::move(callback));
    return *this;
}

Updater& Updater::OnResume(Callback callback) {
    Append(resumeCallbacks_, std::move(callback));
    return *this;
}

Updater& Updater::OnUpdate(UpdateCallback callback) {
    Append(updateCallbacks_, std::move(callback));
    return *this;
}

void Updater::Begin() { RunBackwards(beginCallbacks_); }

void Updater::End() { RunBackwards(endCallbacks_); }

void Updater::Pause() { RunBackwards(pauseCallbacks_); }

void Updater::Resume() { RunBackwards(resumeCallbacks_); }

void Updater::ProcessUpdate(float delta) { RunBackwards(updateCallbacks_, delta); }

}  // namespace engine
