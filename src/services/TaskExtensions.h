#pragma once

#include <concepts>
#include <source_location>
#include <utility>

#include "platform/async/Task.h"

namespace game {

// The game's way of chaining work after an asynchronous operation. Continuations run on the
// main thread from the frame loop; an operation that fails skips the action, and the task
// returned ends in that same error.
class TaskExtensions final {
public:
    TaskExtensions() = delete;

    // Runs `action` once `operation` has finished; the task finishes when the action has run.
    template <std::invocable F>
    static platform::Task<void> Then(const platform::Task<void>& operation, F action,
                                     std::source_location where = std::source_location::current()) {
        return operation.Then(std::move(action), where);
    }

    // Runs `action` with the result of `operation`, or returns what `function` makes of it as
    // the result of the returned task (a returned task is waited for in turn).
    template <class T, class F>
        requires std::invocable<F&, const T&>
    static auto Then(const platform::Task<T>& operation, F function,
                     std::source_location where = std::source_location::current()) {
        return operation.Then(std::move(function), where);
    }

    // Lets `operation` run on unobserved; if it fails, the error and the chain's trace go to
    // the error log. Success and cancellation write nothing.
    template <class T>
    static void Forget(const platform::Task<T>& operation,
                       std::source_location where = std::source_location::current()) noexcept {
        platform::Forget(operation, where);
    }
};

}  // namespace game
