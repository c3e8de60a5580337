#pragma once

#include <cstdint>
#include <vector>

#include "vocabulary/ControlCommand.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace game {

class BattleSession;
class BoosterContainer;
class LevelScene;
class CreateButton;
class GoldBar;
class SoldierCount;

// The controller of the battle screen's template while no level scene holds it: its buttons'
// handlers go to a running BattleSession, with the checks and sounds the session applies, and
// every frame the widgets show the session's state — gold, army count, the create buttons'
// costs, progress and cancel controls, the lit command, the boosters' fills, and the time
// mode's countdown, which is the session's own (one clock, one end of the battle).
class BattleHud final : public platform::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/HUD/BattleHud";

    // `session` must outlive this component.
    void Attach(BattleSession& session);

    void OnCreateButtonClicked(std::int32_t type);
    void OnCancelCreateButtonClicked(std::int32_t type);
    void OnRetreatButtonClicked();
    void OnDefenseButtonClicked();
    void OnAttackButtonClicked();
    void OnPauseButtonClicked();
    // The battle screen's controller, which decides whether the player may act and owns the
    // pause; without one, the controls go straight to the session and pause only taps.
    // `controller` must outlive this component.
    void SetController(LevelScene* controller) { controller_ = controller; }

    // Brings the widgets up to date; LateUpdate does it every frame, after the battle stepped.
    void Refresh();
    void LateUpdate() override { Refresh(); }

    // Editor values; the create buttons in the order miner to giant, the highlights of the
    // retreat, defence and attack buttons.
    platform::Ref<GoldBar> goldBar{};
    platform::Ref<SoldierCount> soldierCount{};
    std::vector<platform::Ref<CreateButton>> createButtons{};
    std::vector<platform::Ref<platform::Image>> HightLights{};
    platform::Ref<BoosterContainer> boosterContainer{};
    platform::Ref<platform::GameObject> timeCount{};
    platform::Ref<platform::Text> timeText{};

private:
    void ShowHighlight(engine::ControlCommand command);

    BattleSession* session_ = nullptr;
    std::int32_t goldAlarmsSeen_ = 0;
    std::int32_t armyAlarmsSeen_ = 0;
    LevelScene* controller_ = nullptr;
};

}  // namespace game
