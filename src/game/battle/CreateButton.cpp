/*
 * Stores a buy button's cost and cancel state first, then copies them to the text and control when
 * those are set.
 */
#include "game/battle/CreateButton.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

void CreateButton::SetCost(std::int32_t cost) {
    cost_ = cost;
    if (platform::Text* text = costText.Get()) text->SetText(std::to_string(cost));
}

void CreateButton::SetCancelShown(bool shown) {
    cancelShown_ = shown;
    if (platform::GameObject* control = cancelButton.Get()) control->SetActive(shown);
}

}  // namespace game
