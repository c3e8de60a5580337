#pragma once

namespace platform {

// Where a task stands. Every state but Pending is final.
enum class TaskStatus { Pending, Succeeded, Faulted, Canceled };

}  // namespace platform
