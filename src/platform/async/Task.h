#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "platform/async/TaskCanceledError.h"
#include "platform/async/TaskFwd.h"
#include "platform/async/TaskState.h"
#include "platform/async/TaskStatus.h"
#include "platform/async/TaskTrace.h"

namespace platform {

namespace detail {

template <class T>
class TaskPromise;

template <class R>
struct FlattenTask {
    using Type = R;
    static constexpr bool isTask = false;
};
template <class U>
struct FlattenTask<Task<U>> {
    using Type = U;
    static constexpr bool isTask = true;
};

template <class T, class F>
constexpr bool TakesValue() {
    if constexpr (std::is_void_v<T>) {
        return false;
    } else {
        return std::is_invocable_v<F&, const T&>;
    }
}

// A continuation takes the finished task's value when it can, otherwise nothing.
template <class T, class F>
decltype(auto) InvokeContinuation(F& fn, const TaskState<T>& source) {
    if constexpr (TakesValue<T, F>()) {
        return std::invoke(fn, source.value());
    } else {
        static_assert(std::is_invocable_v<F&>,
                      "Then: the continuation must take the task's value (as const T&) or nothing");
        return std::invoke(fn);
    }
}

template <class T, class F>
using ContinuationResult = std::remove_cvref_t<decltype(InvokeContinuation<T>(std::declval<F&>(),
                                                                               std::declval<const TaskState<T>&>()))>;

// Completes `out` the way `inner` completes.
template <class U>
void ForwardInto(const Task<U>& inner, const TaskCompletionSource<U>& out);

}  // namespace detail

// A handle to work that ends later: with a value (nothing for Task<void>), with an error, or
// cancelled. Copies share one outcome. A default-constructed handle is empty (for members
// that get their task later); using an empty handle throws std::logic_error.
//
// Continuations added with Then run on the main thread from the frame loop, at the dispatcher
// step after the task completes; never inline inside SetResult, and never inline inside Then,
// even when the task has already completed (see MainThreadDispatcher for the exact rules).
// Inside a coroutine that returns Task, `co_await task` does not suspend when the task has
// already completed, so work that needs no real wait runs straight through.
template <class T>
class Task final {
public:
    using ValueType = T;
    using promise_type = detail::TaskPromise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    static Task FromResult(detail::TaskValue<T> value, std::source_location where = std::source_location::current())
        requires(!std::is_void_v<T>)
    {
        auto state = MakeState("FromResult", where);
        state->TrySucceed(std::move(value));
        return Task(std::move(state));
    }
    static Task CompletedTask(std::source_location where = std::source_location::current())
        requires(std::is_void_v<T>)
    {
        auto state = MakeState("CompletedTask", where);
        state->TrySucceed({});
        return Task(std::move(state));
    }
    static Task FromException(std::exception_ptr error, std::source_location where = std::source_location::current()) {
        auto state = MakeState("FromException", where);
        state->TryFail(std::move(error));
        return Task(std::move(state));
    }
    static Task FromCanceled(std::source_location where = std::source_location::current()) {
        auto state = MakeState("FromCanceled", where);
        state->TryCancel();
        return Task(std::move(state));
    }

    bool IsValid() const { return state_ != nullptr; }
    TaskStatus Status() const { return Require("Status").status(); }
    bool IsCompleted() const { return Require("IsCompleted").done(); }
    bool IsCompletedSuccessfully() const { return Status() == TaskStatus::Succeeded; }
    bool IsFaulted() const { return Status() == TaskStatus::Faulted; }
    bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
    // The error of a faulted task; null otherwise.
    std::exception_ptr Exception() const { return Require("Exception").error(); }

    // The value of a task that succeeded. Rethrows the error of a faulted task, throws
    // TaskCanceledError for a cancelled one and std::logic_error for one still pending.
    decltype(auto) Result() const {
        const auto& state = Require("Result");
        state.ThrowUnlessSucceeded("Result");
        if constexpr (!std::is_void_v<T>) return state.value();
    }

    // Runs `fn` after this task succeeds and gives a task for its outcome. `fn` takes the
    // value (const T&) or nothing, and returns a value, nothing, or a Task, which is waited
    // for in turn (the returned task is never a task of a task). When this task fails or is
    // cancelled, `fn` does not run and the returned task ends the same way; an exception
    // thrown by `fn` fails the returned task. Needs a running engine.
    template <class F>
    auto Then(F fn, std::source_location where = std::source_location::current()) const {
        using Raw = detail::ContinuationResult<T, F>;
        using Out = typename detail::FlattenTask<Raw>::Type;
        const auto& source = Require("Then");
        TaskCompletionSource<Out> out(TaskTrace::Make("Then", where, source.trace()));
        state_->OnDone(detail::CurrentQueue(), [out, fn = std::move(fn)](detail::TaskStateBase& done) mutable {
            if (done.status() != TaskStatus::Succeeded) {
                out.state()->TryAdopt(done);
                return;
            }
            const auto& finished = static_cast<const detail::TaskState<T>&>(done);
            try {
                if constexpr (detail::FlattenTask<Raw>::isTask) {
                    detail::ForwardInto(detail::InvokeContinuation<T>(fn, finished), out);
                } else if constexpr (std::is_void_v<Raw>) {
                    detail::InvokeContinuation<T>(fn, finished);
                    out.TrySetResult();
                } else {
                    out.TrySetResult(detail::InvokeContinuation<T>(fn, finished));
                }
            } catch (...) {
                out.TrySetException(std::current_exception());
            }
        });
        return out.task();
    }

    // For the task plumbing (combinators, coroutines, Forget).
    const std::shared_ptr<detail::TaskState<T>>& state() const { return state_; }

private:
    static std::shared_ptr<detail::TaskState<T>> MakeState(const char* label, std::source_location where) {
        return std::make_shared<detail::TaskState<T>>(TaskTrace::Make(label, where));
    }

    const detail::TaskState<T>& Require(const char* operation) const {
        if (!state_) throw std::logic_error(std::string("Task::") + operation + ": the task handle is empty");
        return *state_;
    }

    std::shared_ptr<detail::TaskState<T>> state_;
};

}  // namespace platform

// The rest of the task API, so that including Task.h is enough to use it.
#include "platform/async/TaskCompletionSource.h"
#include "platform/async/TaskPromise.h"
#include "platform/async/WhenAll.h"
#include "platform/async/Delay.h"
#include "platform/async/Forget.h"
