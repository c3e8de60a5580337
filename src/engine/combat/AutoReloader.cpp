#include "engine/combat/AutoReloader.h"

#include <algorithm>

namespace engine {

float AutoReloader::Progress() const {
    // A cooldown of zero is always ready; dividing would give NaN or infinity.
    if (cooldown_ <= 0.0f) return 1.0f;
    return std::min(elapsed_ / cooldown_, 1.0f);
}

bool AutoReloader::Reload() {
    if (!IsReady()) return false;
    elapsed_ = 0.0f;
    return true;
}

}  // namespace engine
