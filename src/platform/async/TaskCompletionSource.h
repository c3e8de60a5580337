#pragma once

#include <exception>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/async/TaskFwd.h"
#include "platform/async/TaskState.h"
#include "platform/async/TaskTrace.h"

namespace platform {

// The producing side of a Task: whoever holds it decides how the task ends. Copies share one
// task. When the last copy is destroyed while the task is still pending, the task ends
// cancelled: nobody is left who could finish it, and its waiters must not wait forever.
// Completing it posts the task's continuations; none of them runs inside the Set call.
template <class T>
class TaskCompletionSource final {
public:
    explicit TaskCompletionSource(std::source_location where = std::source_location::current())
        : TaskCompletionSource(TaskTrace::Make("TaskCompletionSource", where)) {}
    // For task plumbing that names its own link of the chain.
    explicit TaskCompletionSource(TaskTrace::Ptr trace)
        : owner_(std::make_shared<Owner>(std::make_shared<detail::TaskState<T>>(std::move(trace)))) {}
    // Copies share the task; there is no move, so no source is ever left without one.
    TaskCompletionSource(const TaskCompletionSource&) = default;
    TaskCompletionSource& operator=(const TaskCompletionSource&) = default;

    Task<T> task() const { return Task<T>(owner_->state); }

    // The Set forms throw std::logic_error when the task has already ended; the Try forms
    // return false instead.
    void SetResult(detail::TaskValue<T> value) const
        requires(!std::is_void_v<T>)
    {
        if (!TrySetResult(std::move(value))) ThrowAlreadyDone("SetResult");
    }
    void SetResult() const
        requires(std::is_void_v<T>)
    {
        if (!TrySetResult()) ThrowAlreadyDone("SetResult");
    }
    bool TrySetResult(detail::TaskValue<T> value) const
        requires(!std::is_void_v<T>)
    {
        return owner_->state->TrySucceed(std::move(value));
    }
    bool TrySetResult() const
        requires(std::is_void_v<T>)
    {
        return owner_->state->TrySucceed({});
    }
    // `error` must not be null (std::invalid_argument).
    void SetException(std::exception_ptr error) const {
        if (!TrySetException(std::move(error))) ThrowAlreadyDone("SetException");
    }
    bool TrySetException(std::exception_ptr error) const {
        if (!error) throw std::invalid_argument("TaskCompletionSource::SetException: the exception is empty");
        return owner_->state->TryFail(std::move(error));
    }
    void SetCanceled() const {
        if (!TrySetCanceled()) ThrowAlreadyDone("SetCanceled");
    }
    bool TrySetCanceled() const { return owner_->state->TryCancel(); }

    // For the task plumbing.
    const std::shared_ptr<detail::TaskState<T>>& state() const { return owner_->state; }

private:
    struct Owner {
        explicit Owner(std::shared_ptr<detail::TaskState<T>> s) : state(std::move(s)) {}
        ~Owner() { state->TryCancel(); }
        Owner(const Owner&) = delete;
        Owner& operator=(const Owner&) = delete;
        std::shared_ptr<detail::TaskState<T>> state;
    };

    [[noreturn]] void ThrowAlreadyDone(const char* operation) const {
        const auto& trace = owner_->state->trace();
        throw std::logic_error(std::string("TaskCompletionSource::") + operation +
                               ": the task has already completed (source: " + (trace ? trace->Format(4) : "?") + ")");
    }

    std::shared_ptr<Owner> owner_;
};

namespace detail {

template <class U>
void ForwardInto(const Task<U>& inner, const TaskCompletionSource<U>& out) {
    if (!inner.IsValid()) throw std::logic_error("Then: the continuation returned an empty task");
    inner.state()->OnDone(CurrentQueue(), [out](TaskStateBase& done) {
        if (done.status() != TaskStatus::Succeeded) {
            out.state()->TryAdopt(done);
        } else if constexpr (std::is_void_v<U>) {
            out.TrySetResult();
        } else {
            out.TrySetResult(static_cast<const TaskState<U>&>(done).value());
        }
    });
}

}  // namespace detail

}  // namespace platform

// Defined after the source so that either header may be included first.
#include "platform/async/Task.h"
