#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "vocabulary/BoosterType.h"
#include "game/battle/BattleSession.h"
#include "game/battle/BattleStage.h"
#include "game/battle/PlayerBot.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyCode.h"

namespace platform {
class Canvas;
class Engine;
}  // namespace platform

namespace game {

class DialogBase;

// The battle scene a person plays: the battle, its stage and the battle screen's widgets, and
// around them the screen's controller: the handlers of the controls and keys, the mission
// dialog once the loading screen has gone, the reinforcements notice, the in-battle booster
// shop, the pause dialog with its restart and quit, and the end of the battle with its
// bookkeeping (the bonus damage reset, the coins paid once, the level finished) and the victory
// or defeat dialog. With an autopilot the battle is only watched: the autopilot leads the
// player's side, no dialog opens and nothing is saved.
//
// Built when the scene "LevelScene" loads, and gone with it; the engine must outlive it.
class LevelScene final {
public:
    static constexpr const char* kSceneName = "LevelScene";

    struct Options {
        // Leads the player's side; empty for a person at the controls.
        std::optional<PlayerBot::Autopilot> autopilot;
        // The enemy side's test controls on the keyboard (Ctrl+1-6 buy, Ctrl+Q/W/E command).
        bool debugControls = false;
        // A headless battle has no camera, backgrounds or widgets.
        bool stage = true;
        BattleSession::Options battle{};
    };

    LevelScene(platform::Engine& engine, Options options);
    ~LevelScene();
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    // One frame of `delta` seconds: the battle steps while it has no result, and the screen
    // (dialogs, widgets, the camera) every frame.
    void Frame(float delta);

    BattleSession& Session() { return session_; }
    const BattleSession& Session() const { return session_; }
    // Null for a headless battle.
    BattleStage* Stage() { return stage_ ? &*stage_ : nullptr; }
    PlayerBot* Bot() { return bot_ ? &*bot_ : nullptr; }
    bool Watched() const { return options_.autopilot.has_value(); }
    // The coins the ended battle paid (0 before the end and for a loss).
    std::int32_t CoinsPaid() const { return coinsPaid_; }

    // The battle screen's controls; type is the button's unit number, 1 (miner) to 6 (giant).
    void OnCreateButtonClicked(std::int32_t type);
    void OnCancelCreateButtonClicked(std::int32_t type);
    void OnRetreatButtonClicked();
    void OnDefenseButtonClicked();
    void OnAttackButtonClicked();
    void OnPauseButtonClicked();
    // The enemy side's test controls; type 7 (miner) to 12 (giant).
    void OnEnemyCreate(std::int32_t type);
    void OnEnemyRetreatButtonClicked();
    void OnEnemyDefenseButtonClicked();
    void OnEnemyAttackButtonClicked();
    // The booster panel's shop button and its fire buttons (the booster already taken).
    void OnShopButtonClicked();
    void OnBoosterClicked(engine::BoosterType boosterType);

    // A key the battle screen takes when no dialog is over it; false when it is not one of its.
    bool OnKey(platform::KeyCode key);
    // The window lost the player's attention: the game pauses under the pause dialog.
    void OnFocusLost();

private:
    void Build();
    void OnShowDialogBeginGame();
    void OnShowDialogReinforcements();
    void ShowDialogLevelComplete();
    void OnRestart();
    void OnQuit();
    void GoToLevelScene();
    void GoToMainMenu();
    // The waiting dialog, then the loading screen over it, then `then`.
    void LeaveThrough(std::function<void()> then);
    void BlockScreen();
    bool PlayerMayAct() const;
    bool AnyDialogOpen() const;

    platform::Engine& engine_;
    Options options_;
    BattleSession session_;
    std::optional<BattleStage> stage_;
    std::optional<PlayerBot> bot_;
    platform::Ref<platform::Canvas> canvas_{};
    platform::Ref<DialogBase> pauseDialog_{};
    bool leaving_ = false;
    std::int32_t coinsPaid_ = 0;
};

}  // namespace game
