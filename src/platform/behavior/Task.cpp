/*
 * Guards access to the task now being called and lets a run be completed once, with names and
 * lines read from the shared asset.
 */
#include "platform/behavior/Task.h"

#include <stdexcept>

#include "platform/behavior/BehaviorTreeAsset.h"
#include "platform/behavior/TaskHandle.h"

namespace platform::bt {

Task* Task::current_ = nullptr;

Task& Task::current() {
    if (!current_) throw std::logic_error("bt::Task::current() called outside a behaviour-tree task");
    return *current_;
}

void Task::Complete(bool succeeded) {
    // The first result wins: after Succeed, a later Fail finds the state no longer Running and
    // changes nothing.
    if (state_ == State::Running) state_ = succeeded ? State::Succeeded : State::Failed;
}

TaskHandle Task::handle() const { return TaskHandle(self_, runId_); }

const std::string& Task::name() const { return asset_->nodes()[static_cast<size_t>(node_)].name; }

const std::string& Task::tree() const { return asset_->TreeOf(node_); }

int Task::line() const { return asset_->nodes()[static_cast<size_t>(node_)].line; }

}  // namespace platform::bt
