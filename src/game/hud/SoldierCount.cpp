/*
 * Overrides UpdateDisplay, which SetAmount calls too, so a change of count or limit redraws both
 * numbers.
 */
#include "game/hud/SoldierCount.h"

#include <fmt/core.h>

#include "platform/ui/Text.h"

namespace game {

void SoldierCount::SetMaxSoldier(std::int32_t value) {
    maxSoldier_ = value;
    UpdateDisplay();
}

void SoldierCount::UpdateDisplay() {
    if (platform::Text* text = displayText.Get()) text->SetText(fmt::format("{} / {}", Amount(), maxSoldier_));
}

}  // namespace game
