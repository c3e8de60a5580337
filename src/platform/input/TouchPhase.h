#pragma once

namespace platform {

// Where a finger is in its press: down this frame, moved, held still, lifted this frame, or
// taken away by the system (the window lost it).
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

}  // namespace platform
