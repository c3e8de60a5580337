/*
 * Reports one unit fewer, or nothing when no callback is set.
 */
#include "engine/components/CountDown.h"

namespace engine {

void CountDown::Trigger() {
    if (soldierCountCallback_) soldierCountCallback_(-1);
}

}  // namespace engine
