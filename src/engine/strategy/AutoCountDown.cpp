#include "engine/strategy/AutoCountDown.h"

#include <algorithm>

namespace engine {

float AutoCountDown::Progress() const {
    // A finished timer is complete even when its duration is zero, where the quotient is not a number.
    if (IsTimeEnd()) return 1.0f;
    return std::min(elapsed_ / cooldown_, 1.0f);
}

}  // namespace engine
