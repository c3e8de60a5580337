/*
 * Joins a list of tasks into one whose outcome is settled when the last of them reports. Both
 * WhenAll overloads go through JoinAll, which checks the handles, then registers one continuation
 * per task on the current engine's queue. Those continuations share a single Join record that
 * counts arrivals and collects values or the first error. It needs no lock because task states are
 * used on the main thread only.
 */
#pragma once

#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/async/Task.h"

namespace platform {

namespace detail {

template <class T>
using JoinedValue = std::conditional_t<std::is_void_v<T>, void, std::vector<T>>;

template <class T>
Task<JoinedValue<T>> JoinAll(const std::vector<Task<T>>& tasks, std::source_location where) {
    using Out = JoinedValue<T>;
    // Every handle is checked before any continuation is registered, so a bad list throws without
    // leaving a partial join behind.
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (!tasks[i].IsValid()) {
            throw std::invalid_argument("WhenAll: task " + std::to_string(i) + " of " + std::to_string(tasks.size()) +
                                        " is an empty handle");
        }
    }
    TaskCompletionSource<Out> out(TaskTrace::Make("WhenAll", where));
    // An empty list must finish here, since no arrival would ever complete it; this path also
    // returns before CurrentQueue is needed.
    if (tasks.empty()) {
        if constexpr (std::is_void_v<T>) out.TrySetResult();
        else out.TrySetResult({});
        return out.task();
    }

    struct Join {
        TaskCompletionSource<Out> out;
        std::size_t remaining = 0;
        // Optional slots let T lack a default constructor and stay empty for tasks that did not
        // succeed.
        std::vector<std::optional<TaskValue<T>>> values;
        std::exception_ptr error;
        TaskTrace::Ptr errorPath;
        bool canceled = false;

        // Called once per list position, so a task listed twice counts twice. With three tasks
        // that fault, cancel and succeed, remaining goes 3, 2, 1, 0 and the last call ends the
        // result faulted, because an error outranks a cancellation whatever the order.
        void Arrive(std::size_t index, const TaskStateBase& done) {
            if (done.status() == TaskStatus::Succeeded) {
                if constexpr (!std::is_void_v<T>) values[index] = static_cast<const TaskState<T>&>(done).value();
            } else if (done.status() == TaskStatus::Faulted && !error) {
                error = done.error();
                errorPath = done.errorTrace();
            } else if (done.status() == TaskStatus::Canceled) {
                canceled = true;
            }
            if (--remaining > 0) return;
            if (error) {
                out.state()->TryFail(error, TaskTrace::Passing(out.state()->trace(), errorPath));
            } else if (canceled) {
                out.TrySetCanceled();
            } else if constexpr (std::is_void_v<T>) {
                out.TrySetResult();
            } else {
                std::vector<T> all;
                all.reserve(values.size());
                // Every slot is filled here: the count reached zero with no error and no
                // cancellation, so each task stored its value.
                for (auto& v : values) all.push_back(std::move(*v));
                out.TrySetResult(std::move(all));
            }
        }
    };

    // The full count is set before any registration. The continuations keep the record alive after
    // this function returns; if they are dropped unrun, the last copy of the source can go with
    // them, which cancels a still pending result.
    auto join = std::make_shared<Join>(Join{out, tasks.size(), {}, nullptr, nullptr, false});
    if constexpr (!std::is_void_v<T>) join->values.resize(tasks.size());
    const auto queue = CurrentQueue();
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        tasks[i].state()->OnDone(queue, [join, i](TaskStateBase& done) { join->Arrive(i, done); });
    }
    return out.task();
}

}  // namespace detail

// Completes once every task in `tasks` has completed (an empty list completes at once).
// The first task to fail decides the error, but the result still waits for all the others;
// with no error and any task cancelled it ends cancelled. Needs a running engine.
inline Task<void> WhenAll(const std::vector<Task<void>>& tasks,
                          std::source_location where = std::source_location::current()) {
    return detail::JoinAll(tasks, where);
}

// As above, with the values in the order of `tasks` (not of completion).
template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(const std::vector<Task<T>>& tasks,
                             std::source_location where = std::source_location::current()) {
    return detail::JoinAll(tasks, where);
}

}  // namespace platform
