/*
 * A handle keeps a weak reference and a run number, so it reaches its task only while that task
 * exists and is on the same run.
 */
#include "platform/behavior/TaskHandle.h"

#include "platform/behavior/Task.h"

namespace platform::bt {

void TaskHandle::Complete(bool succeeded) {
    if (auto task = task_.lock(); task && task->runId_ == runId_) task->Complete(succeeded);
}

bool TaskHandle::isRunning() const {
    auto task = task_.lock();
    return task && task->runId_ == runId_ && task->isRunning();
}

void TaskHandle::Reset() {
    task_.reset();
    runId_ = 0;
    set_ = false;
}

}  // namespace platform::bt
