#pragma once

#include <any>
#include <memory>
#include <string>

namespace platform {
class BehaviorTreeAsset;
class BehaviorTreeInstance;
}  // namespace platform

namespace platform::bt {

class TaskHandle;

// One leaf-task node of a running tree, as its task method sees it through Task::current().
// A node instance keeps its Task for the runner's whole life; each time the node starts
// again, a new run begins (isStarting, a new handle) while `item` and `debugInfo` stay.
class Task final {
public:
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    // The task whose method is being called; throws std::logic_error outside a task method.
    static Task& current();
    static bool HasCurrent() { return current_ != nullptr; }

    // True during the first tick of this run only. Set by the runner; read it, do not write it.
    bool isStarting = false;
    // Free slot for the task's own state (timers, targets), kept across ticks and runs of this node.
    std::any item;
    // Text for a tree inspector (see TreeViewer::IsShowing); nothing else reads it.
    std::string debugInfo;

    // End the current run now; a void task's method may call these on any tick, and a kept
    // handle may do it between ticks (the tree sees the result on its next tick).
    // Calls on a task that is not running do nothing.
    void Succeed() { Complete(true); }
    void Fail() { Complete(false); }
    void Complete(bool succeeded);

    // Running and not completed yet.
    bool isRunning() const { return state_ == State::Running; }
    // A handle to this run, safe to keep after the task method returns and after the tree dies.
    TaskHandle handle() const;

    const std::string& name() const;
    // The definition the task is written in, and its line there.
    const std::string& tree() const;
    int line() const;

private:
    friend class platform::BehaviorTreeInstance;
    friend class TaskHandle;

    enum class State : unsigned char { Idle, Running, Succeeded, Failed };

    Task() = default;

    static Task* current_;

    State state_ = State::Idle;
    unsigned runId_ = 0;
    std::weak_ptr<Task> self_;
    const BehaviorTreeAsset* asset_ = nullptr;
    int node_ = -1;
};

}  // namespace platform::bt
