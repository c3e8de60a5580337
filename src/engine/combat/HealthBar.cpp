#include "engine/combat/HealthBar.h"

#include "platform/math/Mathf.h"

namespace engine {

void HealthBar::SetProgress(float progress) {
    if (platform::Mathf::Approximately(progress_, progress)) return;
    progress_ = progress;
}

}  // namespace engine
