#pragma once

#include <stdexcept>

namespace platform {

// Thrown when the value of a cancelled task is asked for (Result, co_await). A coroutine that
// lets it escape ends cancelled rather than failed.
class TaskCanceledError final : public std::runtime_error {
public:
    TaskCanceledError() : std::runtime_error("the task was cancelled") {}
};

}  // namespace platform
