#pragma once

#include "platform/log/Log.h"

namespace fuzz {

// Damaged input is the point here: the logs' complaints about it would only slow every run.
inline void SilenceLogs() {
    platform::Log::Debug().sinks().clear();
    platform::Log::Error().sinks().clear();
}

}  // namespace fuzz
