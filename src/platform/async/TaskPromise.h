#pragma once

#include <coroutine>
#include <exception>
#include <source_location>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "platform/async/Task.h"
#include "platform/async/TaskAwaiter.h"

namespace platform::detail {

// Makes a function returning Task<T> a coroutine. It starts at once and runs until its first
// co_await on a task that has not completed; after that it resumes from the frame loop.
// A coroutine that throws ends faulted, one that lets TaskCanceledError escape ends cancelled,
// and one whose frame is destroyed unfinished (its engine went away) ends cancelled.
// Only Task may be awaited. Write coroutines as functions, not capturing lambdas: a lambda's
// captures die with the lambda object, long before a suspended frame resumes.
template <class T>
class TaskPromiseBase {
public:
    explicit TaskPromiseBase(std::source_location where) : source_(TaskTrace::Make("coroutine", where)) {}

    Task<T> get_return_object() { return source_.task(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept { return {}; }

    void unhandled_exception() {
        std::exception_ptr error = std::current_exception();
        try {
            throw;
        } catch (const TaskCanceledError&) {
            source_.TrySetCanceled();
            return;
        } catch (...) {
        }
        if (error == lastAwaitFailure_.error) {
            source_.state()->TryFail(error, TaskTrace::Passing(source_.state()->trace(), lastAwaitFailure_.path));
        } else {
            source_.TrySetException(error);
        }
    }

    template <class U>
    TaskAwaiter<U> await_transform(const Task<U>& task, std::source_location where = std::source_location::current()) {
        if (!task.IsValid()) throw std::logic_error("co_await: the task handle is empty");
        return TaskAwaiter<U>(task.state(), &lastAwaitFailure_, where, source_.state()->trace()->function());
    }

protected:
    TaskCompletionSource<T> source_;
    AwaitFailure lastAwaitFailure_;
};

template <class T>
class TaskPromise final : public TaskPromiseBase<T> {
public:
    // The default argument records the coroutine itself (its name and closing line).
    explicit TaskPromise(std::source_location where = std::source_location::current())
        : TaskPromiseBase<T>(where) {}
    void return_value(TaskValue<T> value) { this->source_.TrySetResult(std::move(value)); }
};

template <class T>
    requires std::is_void_v<T>
class TaskPromise<T> final : public TaskPromiseBase<T> {
public:
    explicit TaskPromise(std::source_location where = std::source_location::current()) : TaskPromiseBase<T>(where) {}
    void return_void() { this->source_.TrySetResult(); }
};

}  // namespace platform::detail
