/*
 * Carries the battle screen's taps one way and the session's state the other. A tap goes to the
 * controller when one is set and otherwise to the session, never to both. Refresh shows nothing
 * until Attach has supplied a session; after that it polls the session every frame instead of
 * being told of changes. Alarms arrive as counts, which are compared with the last count seen to
 * tell whether a new one was raised.
 */
#include "game/hud/BattleHud.h"

#include <optional>

#include "engine/strategy/EntityCreator.h"
#include "game/battle/BattleSession.h"
#include "game/battle/CreateButton.h"
#include "game/battle/LevelScene.h"
#include "game/battle/TimeCount.h"
#include "game/hud/BoosterContainer.h"
#include "game/hud/GoldBar.h"
#include "game/hud/SoldierCount.h"
#include "services/Audio.h"
#include "services/ScreenSound.h"
#include "vocabulary/EntityKind.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

namespace game {

using engine::ControlCommand;
using engine::EntityType;

void BattleHud::Attach(BattleSession& session) {
    session_ = &session;
    // Starting from the present counts keeps alarms raised before attaching from showing in the
    // Refresh at the end.
    goldAlarmsSeen_ = session.GoldAlarms();
    armyAlarmsSeen_ = session.ArmyFullAlarms();
    if (platform::GameObject* countdown = timeCount.Get()) {
        countdown->SetActive(session.Mode() == engine::LevelMode::Time);
    }
    // Set in every mode; outside Time mode it is the countdown object that is hidden.
    session.Countdown().text = timeText;
    if (BoosterContainer* panel = boosterContainer.Get()) {
        // The target is looked up at the tap, so a controller set after Attach still takes over.
        // By then the panel has already taken the booster from the store.
        panel->SetOnBoosterClicked([this](engine::BoosterType type) {
            if (controller_) {
                controller_->OnBoosterClicked(type);
            } else if (session_) {
                session_->FireTakenBooster(type);
            }
        });
    }
    Refresh();
}

void BattleHud::OnCreateButtonClicked(std::int32_t type) {
    if (controller_) return controller_->OnCreateButtonClicked(type);
    if (session_) session_->OnCreateButtonClicked(engine::EntityCreator::ConvertToEntityType(type));
}

void BattleHud::OnCancelCreateButtonClicked(std::int32_t type) {
    if (controller_) return controller_->OnCancelCreateButtonClicked(type);
    if (session_) session_->OnCancelCreateButtonClicked(engine::EntityCreator::ConvertToEntityType(type));
}

void BattleHud::OnRetreatButtonClicked() {
    if (controller_) return controller_->OnRetreatButtonClicked();
    if (session_) session_->OnRetreatButtonClicked();
}

void BattleHud::OnDefenseButtonClicked() {
    if (controller_) return controller_->OnDefenseButtonClicked();
    if (session_) session_->OnDefenseButtonClicked();
}

void BattleHud::OnAttackButtonClicked() {
    if (controller_) return controller_->OnAttackButtonClicked();
    if (session_) session_->OnAttackButtonClicked();
}

void BattleHud::OnPauseButtonClicked() {
    if (controller_) return controller_->OnPauseButtonClicked();
    PlayScreenSound(Audio::Tap);
}

void BattleHud::ShowHighlight(ControlCommand command) {
    // Lights are matched to commands by numeric value, so a command whose value has no light
    // switches them all off.
    const auto lit = static_cast<std::size_t>(command);
    for (std::size_t i = 0; i < HightLights.size(); ++i) {
        if (platform::Image* light = HightLights[i].Get()) light->gameObject().SetActive(i == lit);
    }
}

void BattleHud::Refresh() {
    if (!session_) return;
    const BattleSession& session = *session_;
    if (GoldBar* gold = goldBar.Get()) {
        gold->SetAmount(session.Gold(engine::FactionType::Ally));
        // Several alarms between two refreshes give one call: with 2 seen and 5 counted,
        // AlarmNotEnough runs once.
        if (session.GoldAlarms() > goldAlarmsSeen_) gold->AlarmNotEnough();
    }
    // Updated even when the template has no gold bar, so old alarms never pile up as unseen.
    goldAlarmsSeen_ = session.GoldAlarms();
    if (SoldierCount* army = soldierCount.Get()) {
        if (army->MaxSoldier() != session.MaxSoldier()) army->SetMaxSoldier(session.MaxSoldier());
        army->SetAmount(session.ArmyCount());
        if (session.ArmyFullAlarms() > armyAlarmsSeen_) army->AlarmFull();
    }
    armyAlarmsSeen_ = session.ArmyFullAlarms();
    // The shorter list sets the bound: a template may hold fewer buttons than there are buyable
    // kinds, and surplus buttons are left untouched.
    for (std::size_t i = 0; i < createButtons.size() && i < engine::BuyableKinds.size(); ++i) {
        CreateButton* button = createButtons[i].Get();
        if (!button) continue;
        const EntityType kind = engine::BuyableKinds[i];
        const bool shown = session.IsCreateButtonShown(kind);
        button->gameObject().SetActive(shown);
        if (shown) button->ShowLike(session.Button(kind));
    }
    ShowHighlight(session.HighlightedCommand());
    if (BoosterContainer* panel = boosterContainer.Get()) {
        for (const engine::BoosterType type : engine::kBoosterTypes) {
            // A kind that reports no progress is skipped, which leaves its button's fill as it was
            // last drawn.
            if (const std::optional<float> progress = session.BoosterProgress(type)) panel->UpdateProcess(type, *progress);
        }
    }
}

}  // namespace game
