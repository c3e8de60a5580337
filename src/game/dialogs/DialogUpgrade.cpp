/*
 * Lets the player pick a skill and buy levels of it for coins, or go on to a battle. Start
 * resolves the stores, fills the texts, shows the unlocked entries and selects the statue's first
 * skill. OnSkillClicked records the choice in entityChoice_ and skillChoice_, and the upgrade
 * button later buys whatever these two hold. When coins run short, ShortOfCoins passes the owner's
 * callback an action that opens the coin shop. The managers are set in Start, so selecting a skill
 * needs Start to have run.
 */
#include "game/dialogs/DialogUpgrade.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "engine/strategy/DefaultSkillManager.h"
#include "engine/strategy/EntitySkill.h"
#include "engine/strategy/Skill.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/ConvertTotName.h"
#include "game/analytics/track/Category.h"
#include "game/dialogs/CurrencyShops.h"
#include "game/dialogs/TemplateParts.h"
#include "game/analytics/track/Result.h"
#include "game/dialogs/EntityUpgrade.h"
#include "game/hud/GemBar.h"
#include "services/Audio.h"
#include "services/ConfigManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/UpgradeManager.h"
#include "services/ScreenSound.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace game {

using engine::EntityType;

namespace {

constexpr std::string_view kCategory = Track::Category::DIALOG_UPGRADE;

}  // namespace

// Defaulted here rather than in the header because skillManager_ is a unique_ptr to a type that is
// only forward-declared there; destroying it needs the complete type.
DialogUpgrade::DialogUpgrade() = default;
DialogUpgrade::~DialogUpgrade() = default;

void DialogUpgrade::HideButtonPlay() { SetShown(buttonPlay, false); }

DialogUpgrade& DialogUpgrade::SetOnGoToPlay(std::function<void()> callback) {
    onGoToPlayCallback_ = std::move(callback);
    return *this;
}

DialogUpgrade& DialogUpgrade::SetOnNotEnough(NotEnoughCallback callback) {
    onNotEnoughCallback_ = std::move(callback);
    return *this;
}

void DialogUpgrade::Start() {
    skillManager_ = std::make_unique<engine::DefaultSkillManager>(ServiceLocator::Resolve<ConfigManager>());
    upgradeManager_ = &ServiceLocator::Resolve<UpgradeManager>();
    storeManager_ = &ServiceLocator::Resolve<StoreManager>();
    levelStoreManager_ = &ServiceLocator::Resolve<LevelStoreManager>();

    // The gem handler goes first, the coin handler second. Both capture a bare `this`, so the bar
    // must stop following before the dialog is gone; OnDestroy does that.
    if (GemBar* bar = gemBar.Get()) {
        bar->FollowStore(StoreDialog::DialogUpgrade, [this] { OnGemsButtonClicked(); }, [this] { OnCoinButtonClicked(); });
    }
    WriteText(levelText, fmt::format("LEVEL {}", levelStoreManager_->GetLastLevel()));
    WriteText(playCostText, fmt::format("{}", levelStoreManager_->GetLevelCost()));

    for (const auto& entry : entities) {
        if (!entry) continue;
        entry->SetOnSkillClicked([this](EntityType type, std::int32_t slot, const std::string& icon) {
            OnSkillClicked(type, slot, icon);
        });
    }
    const auto& unlock = levelStoreManager_->LevelsUnlock();
    const std::int32_t level = levelStoreManager_->GetLastLevel();
    // unlock[i] belongs to entities[i + 1], since element 0 is the statue. With unlock levels 3
    // and 5 and a last level of 4, entities[1] is shown and entities[2] hidden. Entries beyond the
    // unlock list keep the state they had.
    for (std::size_t i = 0; i < unlock.size() && i + 1 < entities.size(); ++i) {
        if (EntityUpgrade* entry = entities[i + 1].Get()) entry->gameObject().SetActive(level >= unlock[i]);
    }
    if (!entities.empty() && entities[0]) entities[0]->gameObject().SetActive(true);

    // Comes last because the handler reads skillManager_ and upgradeManager_; it throws if the
    // statue has no skill 0.
    OnSkillClicked(EntityType::Statue, 0, "");
}

void DialogUpgrade::OnDestroy() {
    if (GemBar* bar = gemBar.Get()) bar->StopFollowing();
    DialogBase::OnDestroy();
}

// Looks the stored choice up in the skills document. The range check comes before the index
// because an out-of-range vector index is undefined behaviour; slot -1, or slot 3 of a three-skill
// list, throws with the kind and slot in the message.
const engine::Skill& DialogUpgrade::ChosenSkill() const {
    const std::vector<engine::Skill>& skills = skillManager_->GetEntitySkill(entityChoice_).Skills();
    if (skillChoice_ < 0 || skillChoice_ >= static_cast<std::int32_t>(skills.size())) {
        throw std::out_of_range(fmt::format("upgrade dialog: {} has no skill {} in the skills document",
                                            engine::ToString(entityChoice_), skillChoice_));
    }
    return skills[static_cast<std::size_t>(skillChoice_)];
}

// Returns the first entry of the kind, or nullptr when there is none, so callers check the result.
EntityUpgrade* DialogUpgrade::EntryOf(EntityType entityType) const {
    for (const auto& entry : entities) {
        if (entry && entry->EntityType() == entityType) return entry.Get();
    }
    return nullptr;
}

// Price and maximum label are never both switched on. The interactable state set here is also what
// OnUpgradeButtonClicked tests before it sells anything.
void DialogUpgrade::UpdateButtonUpgrade(bool enabled) {
    if (platform::Button* button = upgradeButton.Get()) button->SetInteractable(enabled);
    SetShown(SkillPrice, enabled);
    SetShown(SkillMax, !enabled);
}

void DialogUpgrade::OnSkillClicked(EntityType entityType, std::int32_t slot, const std::string& icon) {
    const std::string_view name = ConvertTotName::ConvertToUpgradeName(entityType, slot);
    AnalyticsController::GetInstance().TrackEventClick(kCategory, fmt::format("{} Button", name));
    // The previous choice may sit in another kind's entry, so every entry is cleared, not just the
    // one tapped.
    for (const auto& entry : entities) {
        if (entry) entry->ClearAllHighlight();
    }
    if (EntityUpgrade* entry = EntryOf(entityType)) entry->SetHighlightOn(slot);
    // ChosenSkill reads these members rather than the arguments, so they must be set before it is
    // called.
    entityChoice_ = entityType;
    skillChoice_ = slot;

    const engine::Skill& skill = ChosenSkill();
    WriteText(skillTitle, skill.Name);
    WriteText(skillDescription, skill.Description);
    WriteText(skillPriceText, fmt::format("{}", skill.Price));
    const UpgradeManager::SkillList& levels = upgradeManager_->GetSkills();
    const auto found = levels.find(entityType);
    // A kind with no record counts as level 0. A recorded kind must have this slot, as at() throws
    // otherwise.
    const std::int32_t level = found == levels.end() ? 0 : found->second.at(static_cast<std::size_t>(slot));
    WriteText(skillLevelText, fmt::format("Level {}", level));
    // With a maximum of 10, level 9 keeps the button usable, while level 10 disables it and swaps
    // the price for the maximum label.
    UpdateButtonUpgrade(level < skill.Max);
    if (!icon.empty()) {
        if (platform::Image* picture = skillIcon.Get()) picture->SetSprite(icon);
    }
}

void DialogUpgrade::OnUpgradeButtonClicked() {
    // The button is the one guard against buying past the maximum, so a call that did not
    // come through a usable button (a disabled one, a dialog fading out) buys nothing.
    const platform::Button* button = upgradeButton.Get();
    // skillManager_ is empty until Start, so a call before then stops here instead of
    // dereferencing it in ChosenSkill.
    if (!button || !button->IsInteractable() || !skillManager_) return;
    AnalyticsController& analytics = AnalyticsController::GetInstance();
    analytics.TrackEventClick(kCategory, "Buy Upgrade Button");
    const engine::Skill& skill = ChosenSkill();
    const std::string_view name = ConvertTotName::ConvertToUpgradeName(entityChoice_, skillChoice_);
    // Having exactly the price is enough: 100 coins buy a 100-coin level and leave 0.
    if (storeManager_->Coins() < skill.Price) {
        PlayScreenSound(Audio::Tap);
        ShortOfCoins(name);
        return;
    }
    ConversionManager::TrackBoughtUpgrade(name);
    analytics.TrackEventCoinBuyUpgrade(kCategory, name, skill.Price, 1);
    PlayScreenSound(Audio::BuySkill);
    storeManager_->SetCoins(storeManager_->Coins() - skill.Price);
    upgradeManager_->UpgradeSkill(entityChoice_, skillChoice_);
    // Read back from the upgrade manager instead of being computed, so the entry, the text and the
    // button all show the recorded level. If that is the maximum, the button is disabled and the
    // next tap ends at the check above.
    const std::int32_t level = upgradeManager_->GetSkills().at(entityChoice_).at(static_cast<std::size_t>(skillChoice_));
    EntityUpgrade* entry = EntryOf(entityChoice_);
    if (entry) {
        entry->PlayParticle();
        entry->SetSkill(skillChoice_, level);
    }
    WriteText(skillLevelText, fmt::format("Level {}", level));
    UpdateButtonUpgrade(level < skill.Max);
    // The skin follows the kind's total, not the level of the slot just bought: a total going from
    // 10 to 11 changes the figure's skin, from 11 to 12 does not.
    if (entry) entry->SetSkin(upgradeManager_->GetTotalSkill(entityChoice_));
}

void DialogUpgrade::OnPlayButtonClicked() {
    // One battle per dialog: a second tap while the first one's battle is being set up would
    // start it twice.
    if (wentToPlay_ || !levelStoreManager_) return;
    AnalyticsController& analytics = AnalyticsController::GetInstance();
    analytics.TrackEventClick(kCategory, "Play Button");
    PlayScreenSound(Audio::Tap);
    // The cost is only compared here; this dialog does not deduct it. Returning before wentToPlay_
    // is set lets the player try again after getting coins.
    if (storeManager_->Coins() < levelStoreManager_->GetLevelCost()) {
        ShortOfCoins("Play Game");
        return;
    }
    analytics.TrackEventPlay(kCategory, Track::Result::Play::PLAY_START);
    if (onGoToPlayCallback_) {
        // Set before the callback runs, so a tap arriving during it is already turned away.
        // Nothing in this class resets it, and without a callback it stays false.
        wentToPlay_ = true;
        onGoToPlayCallback_();
    }
}

// `why` names what the player could not afford, an upgrade or "Play Game". With no callback set,
// the shortage is only tracked.
void DialogUpgrade::ShortOfCoins(std::string_view why) {
    AnalyticsController::GetInstance().TrackEventNotEnoughCoins(kCategory, why);
    if (onNotEnoughCallback_) onNotEnoughCallback_(CoinShopAction());
}

void DialogUpgrade::OnBackButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(kCategory, "Back Button");
    PlayScreenSound(Audio::Tap);
    Hide(true);
}

void DialogUpgrade::OnGemsButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(kCategory, "Gems Button");
    PlayScreenSound(Audio::Tap);
    // The gem shop is given the coin handler, and OnCoinButtonClicked gives the coin shop the gem
    // handler in turn.
    CurrencyShops::OpenGems(*this, [this] { OnCoinButtonClicked(); });
}

void DialogUpgrade::OnCoinButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(kCategory, "Coins Button");
    PlayScreenSound(Audio::Tap);
    CurrencyShops::OpenCoins(*this, [this] { OnGemsButtonClicked(); });
}

void DialogUpgrade::OnDefaultKey() {
    const platform::GameObject* play = buttonPlay.Get();
    if (play && play->activeInHierarchy()) OnPlayButtonClicked();
}

// The action may run after the dialog has been destroyed, so it holds a Ref and tests it; a
// captured `this` could dangle.
std::function<void()> DialogUpgrade::CoinShopAction() {
    const platform::Ref<DialogUpgrade> self(this);
    return [self] {
        if (self) self->OnCoinButtonClicked();
    };
}

}  // namespace game
