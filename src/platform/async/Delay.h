#pragma once

#include <source_location>

#include "platform/async/Task.h"

namespace platform {

// A task that completes once `milliseconds` of real time have passed: the engine's unscaled
// frame clock, so a paused game (time scale 0) does not stop it. It completes from the frame
// loop; Delay(0) completes at the next dispatcher step. Throws std::invalid_argument for a
// negative duration and std::logic_error when no engine is running. If the engine goes away
// first, the task ends cancelled.
Task<void> Delay(int milliseconds, std::source_location where = std::source_location::current());

}  // namespace platform
