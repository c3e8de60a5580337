#pragma once

#include <memory>

namespace platform::bt {

class Task;

// Completes one run of a task later, e.g. from a movement or fight callback. Once that run
// has ended (completed, aborted by its tree, or the tree destroyed) every call does nothing.
class TaskHandle final {
public:
    TaskHandle() = default;

    void Succeed() { Complete(true); }
    void Fail() { Complete(false); }
    void Complete(bool succeeded);
    // True while the run this handle was taken from is still going.
    bool isRunning() const;

    // False for an empty handle (default-made or Reset); a handle to a finished run stays true.
    explicit operator bool() const { return set_; }
    void Reset();

private:
    friend class Task;
    TaskHandle(std::weak_ptr<Task> task, unsigned runId) : task_(std::move(task)), runId_(runId), set_(true) {}

    std::weak_ptr<Task> task_;
    unsigned runId_ = 0;
    bool set_ = false;
};

}  // namespace platform::bt
