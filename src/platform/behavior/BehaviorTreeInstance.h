#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/Status.h"
#include "platform/behavior/Task.h"
#include "platform/behavior/TaskBinder.h"

namespace platform {

// The running state of one shared tree asset on one object: a state per node instance, a
// Task per leaf instance and the tasks bound from the object's components. Owned by the
// BehaviorTree component; a tick in progress keeps it alive even if that component dies.
class BehaviorTreeInstance final {
public:
    // Binds every task node of `asset` to `entries`; throws BehaviorTreeError naming the tree,
    // line and task for an unknown task, a wrong number or type of arguments, a task bound
    // twice, or a while condition that does not return bool. `objectName` is for messages.
    BehaviorTreeInstance(std::shared_ptr<const BehaviorTreeAsset> asset, std::vector<TaskBinder::Entry> entries,
                         const std::string& objectName);
    ~BehaviorTreeInstance();
    BehaviorTreeInstance(const BehaviorTreeInstance&) = delete;
    BehaviorTreeInstance& operator=(const BehaviorTreeInstance&) = delete;

    // One tick of the Root tree; after it completes, the next tick starts it again.
    bt::Status Tick();
    // Stops every running node; their handles go inert and the next tick starts afresh.
    // Inside a tick this waits until the tick has finished.
    void Abort();
    // The owner is gone: tasks reached during the rest of a tick in progress fail uncalled.
    void Detach() { detached_ = true; }

    bool ticking() const { return ticking_; }
    const BehaviorTreeAsset& asset() const { return *asset_; }
    // One " > "-joined path from the Root tree to each running task, joined by " | ".
    std::string RunningPath() const;
    // The Task of each leaf instance, in plan order.
    int taskCount() const { return asset_->taskInstanceCount(); }
    const bt::Task& task(int slot) const { return tasks_[static_cast<size_t>(slot)]; }

private:
    struct NodeState {
        bool running = false;
        // A parallel's child that has already succeeded in the parallel's current run.
        bool doneInRun = false;
        int current = 0;
        int counter = 0;
    };

    void BindTasks(const std::string& objectName);
    bt::Status TickNode(int index);
    bt::Status TickTask(int slot);
    void AbortNode(int index);
    void EndChildren(int index);
    bool IsActive(int index) const;
    void CollectPaths(int index, std::string prefix, std::vector<std::string>& out) const;

    // What a leaf instance calls, read from its entry once so that a tick reaches the call
    // without going through the entry: the owner's handle block, the call, the literals.
    struct Binding {
        const RefBlock* owner = nullptr;
        const std::function<bool(const bt::Literal*)>* invoke = nullptr;
        const bt::Literal* args = nullptr;
        int entry = -1;
        bool returnsBool = false;
    };

    std::shared_ptr<const BehaviorTreeAsset> asset_;
    std::vector<TaskBinder::Entry> entries_;
    // Per asset node: the entry its task is bound to, -1 for other kinds.
    std::vector<int> bound_;
    // Per task slot; entries_ and the asset's nodes do not change while this lives.
    std::vector<Binding> bindings_;
    std::vector<NodeState> states_;
    std::shared_ptr<bt::Task[]> tasks_;
    std::vector<bool> reportedGone_;
    bool ticking_ = false;
    bool abortPending_ = false;
    bool detached_ = false;
};

}  // namespace platform
