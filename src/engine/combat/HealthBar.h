#pragma once

#include "engine/world/FactionType.h"
#include "platform/core/Component.h"

namespace engine {

// The bar shown over a unit or statue. It only holds what is drawn: the side's colour and
// how full the bar is; the presentation draws it from these two values.
class HealthBar final : public platform::Component {
public:
    FactionType Faction() const { return faction_; }
    // Ally bars are green, every other side's red.
    void SetFaction(FactionType faction) { faction_ = faction; }

    // 0 (empty) to 1 (full).
    float Progress() const { return progress_; }
    // A value approximately equal to the current one is ignored, so the bar is not redrawn
    // for nothing.
    void SetProgress(float progress);

private:
    FactionType faction_ = FactionType::Unknown;
    float progress_ = 1.0f;
};

}  // namespace engine
