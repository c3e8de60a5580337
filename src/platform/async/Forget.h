#pragma once

#include <memory>
#include <source_location>

#include "platform/async/Task.h"

namespace platform {

namespace detail {
void ForgetState(const std::shared_ptr<TaskStateBase>& state, std::source_location where) noexcept;
}

// Lets `task` run on unobserved. If it fails, one line goes to the error log with the
// exception's type and message and the chain's trace, starting at this call. Success and
// cancellation write nothing. Never throws; an empty handle is ignored.
template <class T>
void Forget(const Task<T>& task, std::source_location where = std::source_location::current()) noexcept {
    detail::ForgetState(task.state(), where);
}

}  // namespace platform
