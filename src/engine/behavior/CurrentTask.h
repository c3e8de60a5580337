#pragma once

#include "platform/behavior/Task.h"
#include "platform/behavior/TaskHandle.h"

namespace engine {

// The behaviour task being run, for task methods that may also be called directly (from a
// hook, or a test) where no tree is ticking.
class CurrentTask final {
public:
    CurrentTask() = delete;

    // True on the first tick of a task's run, and always outside a tree.
    static bool IsStarting() { return !platform::bt::Task::HasCurrent() || platform::bt::Task::current().isStarting; }
    // The running task's handle; an empty one outside a tree.
    static platform::bt::TaskHandle Handle() {
        return platform::bt::Task::HasCurrent() ? platform::bt::Task::current().handle() : platform::bt::TaskHandle{};
    }
};

}  // namespace engine
