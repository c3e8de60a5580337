/*
 * Gives world code one place to read the frame time.
 */
#include "engine/world/TimeUtils.h"

#include "platform/core/Time.h"

namespace engine {

float TimeUtils::GetDelta() { return platform::Time::deltaTime(); }

}  // namespace engine
