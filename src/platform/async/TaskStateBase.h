#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/DispatchQueue.h"
#include "platform/async/TaskStatus.h"
#include "platform/async/TaskTrace.h"

namespace platform::detail {

// What every task state shares whatever its value type: outcome, error, trace and the
// continuations waiting for it. Single-threaded: everything here runs on the main thread.
class TaskStateBase : public std::enable_shared_from_this<TaskStateBase> {
public:
    // Receives the finished state, so a continuation never has to own its own source.
    using Continuation = std::function<void(TaskStateBase&)>;

    explicit TaskStateBase(TaskTrace::Ptr trace);
    TaskStateBase(const TaskStateBase&) = delete;
    TaskStateBase& operator=(const TaskStateBase&) = delete;

    TaskStatus status() const { return status_; }
    bool done() const { return status_ != TaskStatus::Pending; }
    const std::exception_ptr& error() const { return error_; }
    const TaskTrace::Ptr& trace() const { return trace_; }
    // The path the error took to reach this task; null unless faulted.
    const TaskTrace::Ptr& errorTrace() const { return errorTrace_; }

    // Posts `fn` to `queue` once this state is done (at once if it already is). Never runs it
    // inline.
    void OnDone(std::weak_ptr<DispatchQueue> queue, Continuation fn);

    // Fails with an error raised at this task.
    bool TryFail(std::exception_ptr error);
    // Fails with an error that arrived along `errorPath`.
    bool TryFail(std::exception_ptr error, TaskTrace::Ptr errorPath);
    bool TryCancel();
    // Takes over the failure or cancellation of the finished `from`, adding this link to the
    // error's path. Returns false when `from` succeeded or this state is already done.
    bool TryAdopt(const TaskStateBase& from);

    // Throws what a reader of an unsuccessful task gets: its error, TaskCanceledError, or a
    // logic_error naming `operation` when the task is still pending.
    void ThrowUnlessSucceeded(const char* operation) const;

protected:
    ~TaskStateBase();
    // Publishes `status` and posts every waiting continuation.
    void Finish(TaskStatus status);

private:
    struct Waiting {
        std::weak_ptr<DispatchQueue> queue;
        Continuation fn;
    };

    TaskStatus status_ = TaskStatus::Pending;
    std::exception_ptr error_;
    TaskTrace::Ptr trace_;
    TaskTrace::Ptr errorTrace_;
    std::vector<Waiting> waiting_;
};

// The current engine's main-thread queue; throws when no engine is running.
std::weak_ptr<DispatchQueue> CurrentQueue();

}  // namespace platform::detail
