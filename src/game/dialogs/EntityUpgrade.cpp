/*
 * Shows one kind's bought levels and its figure. Start reads the levels once, fills the buttons
 * and picks the skin from their sum; later changes arrive from the owner through SetSkill and
 * SetSkin. A button tap goes through OnButtonClicked to the owner's callback, with the kind added.
 */
#include "game/dialogs/EntityUpgrade.h"

#include <fmt/core.h>

#include "game/hud/ButtonSkill.h"
#include "services/Audio.h"
#include "services/ServiceLocator.h"
#include "services/UpgradeManager.h"
#include "services/ScreenSound.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"

namespace game {

// Subtracting 1 puts the steps after each full ten: 10 gives 9 / 10 = 0 and 11 gives 10 / 10 = 1.
// A total of 0 gives -1 / 10, which truncates to 0. From 41 up the result is held at 3.
std::int32_t EntityUpgrade::SkinTier(std::int32_t skill) { return skill - 1 < 40 ? (skill - 1) / 10 : 3; }

// Gives nullptr both for a slot out of range and for an unset reference, so callers need one
// check.
ButtonSkill* EntityUpgrade::ButtonAt(std::int32_t slot) const {
    if (slot < 0 || slot >= static_cast<std::int32_t>(buttons.size())) return nullptr;
    return buttons[static_cast<std::size_t>(slot)].Get();
}

void EntityUpgrade::ClearAllHighlight() {
    for (const auto& button : buttons) {
        if (button) button->SetHighlight(false);
    }
}

void EntityUpgrade::SetHighlightOn(std::int32_t slot) {
    if (ButtonSkill* button = ButtonAt(slot)) button->SetHighlight(true);
}

void EntityUpgrade::SetSkill(std::int32_t slot, std::int32_t value) {
    if (ButtonSkill* button = ButtonAt(slot)) button->SetSkill(value);
}

void EntityUpgrade::SetSkin(std::int32_t skill) {
    const char* tier = entityType == engine::EntityType::Miner ? "Up" : "Level";
    std::string name = fmt::format("{}{}", tier, SkinTier(skill));
    // An empty name means the figure has not been dressed yet, so opening the dialog makes no
    // sound.
    if (!skinName_.empty() && skinName_ != name) {
        PlayScreenSound(Audio::ChangeSkin);
    }
    skinName_ = std::move(name);
    if (platform::Image* figure = skeletonGraphic.Get()) {
        figure->SetSprite(fmt::format("Textures/Dialog/Upgrade/{}_{}", engine::ToString(entityType), skinName_));
    }
}

void EntityUpgrade::PlayParticle() {
    if (platform::ParticleSystem* effect = particle.Get()) {
        effect->Stop();
        effect->Play();
    }
}

void EntityUpgrade::Start() {
    const UpgradeManager::SkillList& skills = ServiceLocator::Resolve<UpgradeManager>().GetSkills();
    const auto found = skills.find(entityType);
    // A kind with no record gets an empty list, so its buttons all show level 0.
    const UpgradeManager::SkillLevels levels = found == skills.end() ? UpgradeManager::SkillLevels{} : found->second;
    std::int32_t total = 0;
    for (std::size_t slot = 0; slot < buttons.size(); ++slot) {
        ButtonSkill* button = buttons[slot].Get();
        if (!button) continue;
        const std::int32_t level = slot < levels.size() ? levels[slot] : 0;
        button->SetSkill(level);
        // Slots at levels 7 and 5 make a total of 12, which is skin 1.
        total += level;
        button->SetOnClick([this](std::int32_t index, const std::string& picture) { OnButtonClicked(index, picture); });
    }
    SetSkin(total);
}

// The tap sounds even when no callback is set.
void EntityUpgrade::OnButtonClicked(std::int32_t slot, const std::string& picture) {
    PlayScreenSound(Audio::Tap);
    if (skillClickedCallback_) skillClickedCallback_(entityType, slot, picture);
}

}  // namespace game
