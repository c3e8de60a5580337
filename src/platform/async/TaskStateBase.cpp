/*
 * Implements the outcome side of a task state: it leaves Pending at most once, and its
 * continuations are handed to dispatch queues instead of being called here. Callers register
 * through OnDone, and the first successful Try call stores its data and then goes through Finish,
 * which flips the status and posts what was waiting. Later Try calls see a finished state and
 * return false.
 */
#include "platform/async/TaskStateBase.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/async/MainThreadDispatcher.h"
#include "platform/async/TaskCanceledError.h"
#include "platform/core/Engine.h"

namespace platform::detail {

TaskStateBase::TaskStateBase(TaskTrace::Ptr trace) : trace_(std::move(trace)) {}

TaskStateBase::~TaskStateBase() = default;

void TaskStateBase::OnDone(std::weak_ptr<DispatchQueue> queue, Continuation fn) {
    if (!done()) {
        waiting_.push_back({std::move(queue), std::move(fn)});
        return;
    }
    // The posted closure owns this state, so the reference passed to the continuation stays valid
    // even if every task handle is gone by then.
    DispatchQueue::PostTo(queue, [self = shared_from_this(), fn = std::move(fn)] { fn(*self); });
}

bool TaskStateBase::TryFail(std::exception_ptr error) {
    return TryFail(std::move(error), TaskTrace::RaisedAt(trace_));
}

bool TaskStateBase::TryFail(std::exception_ptr error, TaskTrace::Ptr errorPath) {
    // This check comes before the null check, so a null error on a finished state returns false
    // and throws only while the state is pending.
    if (done()) return false;
    if (!error) throw std::invalid_argument("Task: a task cannot fail with an empty exception");
    error_ = std::move(error);
    errorTrace_ = std::move(errorPath);
    Finish(TaskStatus::Faulted);
    return true;
}

bool TaskStateBase::TryCancel() {
    if (done()) return false;
    Finish(TaskStatus::Canceled);
    return true;
}

bool TaskStateBase::TryAdopt(const TaskStateBase& from) {
    switch (from.status()) {
        case TaskStatus::Faulted: return TryFail(from.error(), TaskTrace::Passing(trace_, from.errorTrace()));
        case TaskStatus::Canceled: return TryCancel();
        // A pending source also lands here and changes nothing, so callers must pass a finished
        // one.
        default: return false;
    }
}

void TaskStateBase::ThrowUnlessSucceeded(const char* operation) const {
    switch (status_) {
        case TaskStatus::Succeeded: return;
        case TaskStatus::Faulted: std::rethrow_exception(error_);
        case TaskStatus::Canceled: throw TaskCanceledError();
        case TaskStatus::Pending: break;
    }
    throw std::logic_error(
        fmt::format("{}: the task has not completed yet (task: {})", operation, trace_ ? trace_->Format(4) : "?"));
}

void TaskStateBase::Finish(TaskStatus status) {
    // The status changes before anything is posted, so an OnDone call made during the loop posts
    // directly and does not append to the list being drained.
    status_ = status;
    // Posting may destroy continuations (a closed queue drops them), and with them the last
    // other owner of this state; the local copy keeps it alive until the loop is over.
    auto self = shared_from_this();
    std::vector<Waiting> waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& w : waiting) {
        DispatchQueue::PostTo(w.queue, [self, fn = std::move(w.fn)] { fn(*self); });
    }
}

std::weak_ptr<DispatchQueue> CurrentQueue() { return Engine::Current().dispatcher().queue(); }

}  // namespace platform::detail
