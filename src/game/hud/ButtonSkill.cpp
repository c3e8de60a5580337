/*
 * Shows one skill's level and highlight, and reports a tap with the slot's index and the icon's
 * picture; the tap itself leaves the highlight unchanged, which only SetHighlight switches.
 */
#include "game/hud/ButtonSkill.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

void ButtonSkill::SetHighlight(bool on) {
    if (platform::Image* light = Highlight.Get()) light->gameObject().SetActive(on);
}

void ButtonSkill::SetSkill(std::int32_t value) {
    skill_ = value;
    if (platform::Text* text = SkillText.Get()) text->SetText(std::to_string(value));
}

void ButtonSkill::OnButtonClicked() {
    if (!clickCallback_) return;
    static const std::string kNone;
    const platform::Image* picture = icon.Get();
    clickCallback_(index, picture ? picture->sprite() : kNone);
}

}  // namespace game
