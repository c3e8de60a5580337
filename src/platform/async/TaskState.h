#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/async/TaskStateBase.h"

namespace platform::detail {

// Task<void> stores nothing; an empty struct keeps one code path for both.
template <class T>
using TaskValue = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// The shared state behind Task<T> and its completion source.
template <class T>
class TaskState final : public TaskStateBase {
public:
    using TaskStateBase::TaskStateBase;
    ~TaskState() = default;

    bool TrySucceed(TaskValue<T> value) {
        if (done()) return false;
        value_.emplace(std::move(value));
        Finish(TaskStatus::Succeeded);
        return true;
    }

    // Only valid once the state succeeded.
    const TaskValue<T>& value() const { return *value_; }

private:
    std::optional<TaskValue<T>> value_;
};

}  // namespace platform::detail
