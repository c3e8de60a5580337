/*
 * Runs one level from its mission dialog to its result: it owns the battle session, steps it each
 * frame, and puts an optional stage, dialog canvas and autopilot around it. Player input from
 * buttons and keys passes through PlayerMayAct before it reaches the session. The session calls
 * back when the battle ends, and the scene then pays coins, records the result and shows the
 * matching dialog. Leaving, by restart, quit or a result dialog, sets leaving_, which shuts out
 * further input while the next scene loads.
 */
#include "game/battle/LevelScene.h"

#include <string>
#include <utility>

#include <fmt/core.h>

#include "engine/strategy/EntityCreator.h"
#include "engine/world/BattleClock.h"
#include "game/analytics/AnalyticsController.h"
#include "game/analytics/ConversionManager.h"
#include "game/analytics/track/Category.h"
#include "game/analytics/track/Result.h"
#include "game/dialogs/DialogBeginGame.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogComponents.h"
#include "game/dialogs/DialogDefeated.h"
#include "game/dialogs/DialogDefeated_EndTime.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/DialogReinforcements.h"
#include "game/dialogs/DialogVictory.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/PauseCallback.h"
#include "game/hud/BattleHud.h"
#include "game/hud/BoosterButton.h"
#include "game/hud/BoosterContainer.h"
#include "game/menu/MainMenu.h"
#include "game/startup/Loading.h"
#include "game/startup/SceneLoader.h"
#include "services/Audio.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "services/TaskExtensions.h"
#include "services/ScreenSound.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyRouter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {

using engine::ControlCommand;
using engine::LevelMode;
using platform::KeyCode;

namespace {

// Above the battle screen's widgets, below the loading screen.
constexpr int kDialogSortingOrder = 20;
// How long the reinforcements dialog stays up once it is fully shown, counted on the battle clock.
constexpr float kReinforcementsSeconds = 1.0f;
constexpr float kReferenceWidth = 1280.0f;
constexpr float kReferenceHeight = 720.0f;

struct MissionText {
    const char* title;
    const char* description;
};

// The final return covers a mode value outside the listed ones: the title still shows, with an
// empty description.
MissionText MissionOf(LevelMode mode) {
    constexpr const char* kTitle = "Your Mission:";
    switch (mode) {
        case LevelMode::Dual: return {kTitle, "Destroy enemy's Wonder"};
        case LevelMode::Defense: return {kTitle, "Survive the enemy\n attack waves"};
        case LevelMode::Boss: return {kTitle, "Destroy the enemy's Wonder\nand the Boss"};
        case LevelMode::Time: return {kTitle, "Destroy the enemy's Wonder\nbefore time run out!"};
    }
    return {kTitle, ""};
}

AnalyticsController& Analytics() { return AnalyticsController::GetInstance(); }

// The unit number of keys 1 to 6, or 0.
std::int32_t UnitNumberOf(KeyCode key) {
    // Relies on the digit key codes being consecutive: Alpha3 gives 3. Alpha0 gives 0, which
    // callers read as no unit.
    const int n = static_cast<int>(key) - static_cast<int>(KeyCode::Alpha0);
    return n >= 1 && n <= 6 ? n : 0;
}

// F1 to F8 fire the boosters in the panel's order.
std::optional<engine::BoosterType> BoosterOf(KeyCode key) {
    // F1 becomes index 0. The range test comes before the array access because keys on either side
    // of the range get here too.
    const int n = static_cast<int>(key) - static_cast<int>(KeyCode::F1);
    if (n < 0 || n >= static_cast<int>(engine::kBoosterTypeCount)) return std::nullopt;
    return engine::kBoosterTypes[n];
}

bool ShiftHeld() {
    return platform::Input::GetKey(KeyCode::LeftShift) || platform::Input::GetKey(KeyCode::RightShift);
}

bool ControlHeld() {
    return platform::Input::GetKey(KeyCode::LeftControl) || platform::Input::GetKey(KeyCode::RightControl);
}

}  // namespace

// Build runs in the body, once session_ is constructed, because it gives the session callbacks
// that hold this.
LevelScene::LevelScene(platform::Engine& engine, Options options)
    : engine_(engine), options_(options), session_(engine, options.battle) {
    Build();
}

// The dialog canvas is created without a parent, outside the stage's root, so destroying the stage
// would not remove it.
LevelScene::~LevelScene() {
    if (canvas_ && platform::Engine::HasCurrent()) engine_.DestroyImmediate(&canvas_->gameObject());
}

// Without a stage only the finish callback and the autopilot are set up, and canvas_ stays empty.
// A watched battle gets a stage and a canvas but no controller, key handling or mission dialog.
void LevelScene::Build() {
    session_.SetOnFinished([this] { ShowDialogLevelComplete(); });
    if (options_.autopilot) bot_.emplace(session_, *options_.autopilot);
    if (!options_.stage) return;
    RegisterDialogComponents();

    stage_.emplace(session_, BattleStage::Options{.followFrontLine = Watched(), .showOverlay = Watched()});
    platform::GameObject* object = platform::GameObject::Create("Canvas Dialog");
    object->AddComponent<platform::RectTransform>();
    canvas_ = object->AddComponent<platform::Canvas>();
    canvas_->SetReferenceResolution({kReferenceWidth, kReferenceHeight});
    canvas_->SetSortingOrder(kDialogSortingOrder);

    BattleHud* hud = stage_->Hud();
    // Everything below serves a player, and needs the widgets to attach to.
    if (Watched() || !hud) return;
    hud->SetController(this);
    if (BoosterContainer* panel = hud->boosterContainer.Get()) {
        panel->SetOnShopCallback([this] { OnShopButtonClicked(); });
    }
    session_.SetOnReinforcements([this] { OnShowDialogReinforcements(); });
    platform::KeyRouter::Instance().Push(*hud, [this](KeyCode key) { return OnKey(key); });

    // The mission dialog waits for the loading screen to go, when there is one.
    Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading();
    if (loading) {
        // The loading screen outlives the scene; the mission waits for it only while the scene is there.
        loading->Hide([this, there = canvas_] {
            if (there) OnShowDialogBeginGame();
        });
    } else {
        OnShowDialogBeginGame();
    }
}

// After the result the session is no longer stepped, but the engine still runs its frames so that
// the result dialogs can appear and react. The end is tested again before the bot acts, since Step
// itself may have finished the battle.
void LevelScene::Frame(float delta) {
    if (session_.Finished()) {
        engine_.Frame(delta);
        return;
    }
    session_.Step(delta);
    if (bot_ && !session_.Finished()) bot_->Update();
}

// The one gate for player commands. leaving_ is never cleared, so once the player leaves, this
// scene takes no more orders.
bool LevelScene::PlayerMayAct() const { return !Watched() && !session_.Finished() && !leaving_; }

// Counts the canvas's children, so nothing but dialogs should be parented to it, or losing focus
// would no longer pause the battle.
bool LevelScene::AnyDialogOpen() const { return canvas_ && canvas_->transform().childCount() > 0; }

void LevelScene::OnCreateButtonClicked(std::int32_t type) {
    if (!PlayerMayAct()) return;
    session_.OnCreateButtonClicked(engine::EntityCreator::ConvertToEntityType(type));
}

void LevelScene::OnCancelCreateButtonClicked(std::int32_t type) {
    if (!PlayerMayAct()) return;
    session_.OnCancelCreateButtonClicked(engine::EntityCreator::ConvertToEntityType(type));
}

void LevelScene::OnRetreatButtonClicked() {
    if (PlayerMayAct()) session_.OnRetreatButtonClicked();
}

void LevelScene::OnDefenseButtonClicked() {
    if (PlayerMayAct()) session_.OnDefenseButtonClicked();
}

void LevelScene::OnAttackButtonClicked() {
    if (PlayerMayAct()) session_.OnAttackButtonClicked();
}

// The enemy commands skip PlayerMayAct and check only for the end of the battle. They act on the
// level view directly, not through the session's player handlers.
void LevelScene::OnEnemyCreate(std::int32_t type) {
    if (session_.Finished()) return;
    session_.View().CreateNewCreator(engine::EntityCreator::ConvertToEntityType(type), engine::FactionType::Enemy);
}

void LevelScene::OnEnemyRetreatButtonClicked() {
    if (!session_.Finished()) session_.View().EnemyRetreat();
}

void LevelScene::OnEnemyDefenseButtonClicked() {
    if (!session_.Finished()) session_.View().EnemyDefense();
}

void LevelScene::OnEnemyAttackButtonClicked() {
    if (!session_.Finished()) session_.View().EnemyAttack();
}

void LevelScene::OnBoosterClicked(engine::BoosterType boosterType) {
    if (PlayerMayAct()) session_.FireTakenBooster(boosterType);
}

// Returns whether the key was used. Debug combinations are tried first, so with debugControls on,
// Control+2 orders for the enemy, Shift+2 cancels and plain 2 orders unit 2. A Control combination
// that matches nothing falls through to the normal keys, so Control+P still pauses.
bool LevelScene::OnKey(KeyCode key) {
    if (!PlayerMayAct()) return false;
    if (options_.debugControls && ControlHeld()) {
        if (const std::int32_t n = UnitNumberOf(key)) {
            // Enemy unit numbers follow the player's six: key 1 gives 7 and key 6 gives 12.
            OnEnemyCreate(n + 6);
            return true;
        }
        switch (key) {
            case KeyCode::Q: OnEnemyRetreatButtonClicked(); return true;
            case KeyCode::W: OnEnemyDefenseButtonClicked(); return true;
            case KeyCode::E: OnEnemyAttackButtonClicked(); return true;
            default: break;
        }
    }
    if (const std::int32_t n = UnitNumberOf(key)) {
        if (ShiftHeld()) {
            OnCancelCreateButtonClicked(n);
        } else {
            OnCreateButtonClicked(n);
        }
        return true;
    }
    // Null when there is no stage, no widgets or no panel; the booster keys and B then do nothing
    // but still count as used.
    BoosterContainer* panel = stage_ && stage_->Hud() ? stage_->Hud()->boosterContainer.Get() : nullptr;
    if (const std::optional<engine::BoosterType> booster = BoosterOf(key)) {
        // As the panel's own button: a kind none is owned of only taps.
        const auto index = static_cast<std::size_t>(*booster);
        // The buttons are indexed by the booster's enum value, whereas the key was matched by its
        // place in kBoosterTypes.
        if (panel && index < panel->buttons.size() && panel->buttons[index]) panel->buttons[index]->OnButtonClicked();
        return true;
    }
    switch (key) {
        case KeyCode::Q: OnRetreatButtonClicked(); return true;
        case KeyCode::W: OnDefenseButtonClicked(); return true;
        case KeyCode::E: OnAttackButtonClicked(); return true;
        case KeyCode::B:
            if (panel) panel->OnBoosterContainerClicked();
            return true;
        case KeyCode::P:
        case KeyCode::Space:
        case KeyCode::Escape: OnPauseButtonClicked(); return true;
        default: return false;
    }
}

// An open dialog, such as the mission or the shop, keeps the pause dialog from being stacked on
// top of it.
void LevelScene::OnFocusLost() {
    if (PlayerMayAct() && !AnyDialogOpen()) OnPauseButtonClicked();
}

void LevelScene::OnShowDialogBeginGame() {
    // This may run well after Build, when the loading screen has gone, so the battle's state is
    // checked at this point.
    if (session_.Finished() || leaving_) return;
    // The session started the mission's music when it loaded the level.
    const MissionText mission = MissionOf(session_.Mode());
    DialogBeginGame& dialog = DialogBeginGame::Create();
    dialog.SetTitle(mission.title).SetDescription(mission.description);
    dialog.OnDidShow([&dialog] { dialog.DoOpen(); });
    dialog.Show(*canvas_, true);
}

void LevelScene::OnShowDialogReinforcements() {
    if (!canvas_ || session_.Finished()) return;
    DialogReinforcements& dialog = DialogReinforcements::Create();
    // The delayed call below runs after this function has returned and the dialog may be gone by
    // then, so it holds a Ref it can test, not a plain reference.
    platform::Ref<DialogReinforcements> shown(&dialog);
    dialog.OnDidShow([shown] {
        engine::BattleClock::DelayedCall(
            kReinforcementsSeconds,
            [shown] {
                if (shown) shown->Hide(true);
            },
            shown);
    });
    dialog.Show(*canvas_, false);
}

void LevelScene::OnPauseButtonClicked() {
    // While a pause dialog exists a second one is not opened. pauseDialog_ is not reset by hand,
    // so pausing again depends on the Ref turning empty once the old dialog is destroyed.
    if (!PlayerMayAct() || pauseDialog_) return;
    PlayScreenSound(Audio::Tap);
    DialogPause& dialog = DialogPause::Create();
    pauseDialog_ = platform::Ref<DialogBase>(&dialog);
    // Resume needs nothing from the scene; only restart and quit call back into it.
    dialog.SetCallback(PauseCallback{.Resume = [] {}, .Restart = [this] { OnRestart(); }, .Quit = [this] { OnQuit(); }});
    dialog.ShowWithBanner(*canvas_);
}

void LevelScene::OnShopButtonClicked() {
    if (!PlayerMayAct()) return;
    ConversionManager::TrackVisitedIapShopDialog();
    DialogBooster& shop = DialogBooster::Create();
    // Purchases may have changed how many boosters are owned, so the panel's counts are refreshed
    // when the shop closes.
    shop.OnDidHide([this] {
        if (BattleHud* hud = stage_ ? stage_->Hud() : nullptr) {
            if (BoosterContainer* panel = hud->boosterContainer.Get()) panel->UpdateBoosterValue();
        }
    });
    shop.HideButtonPlay();
    // The shop's continuation is passed on to the notice, which is shown on the same canvas.
    shop.SetOnNotEnoughGems([this](std::function<void()> then) {
        DialogNotEnough::Notify(*canvas_, DialogNotEnough::kNotEnoughGems, std::move(then));
    });
    shop.Show(*canvas_, true);
}

// Disables the battle widgets as a group. The dialogs are on a canvas of their own and stay
// usable, and nothing in this scene enables the group again.
void LevelScene::BlockScreen() {
    BattleHud* hud = stage_ ? stage_->Hud() : nullptr;
    if (!hud) return;
    platform::CanvasGroup::Of(hud->gameObject()).SetInteractable(false);
}

// The session calls this once, in the frame the battle gets its result.
void LevelScene::ShowDialogLevelComplete() {
    // A battle the player is leaving (restart, quit) ends as the player chose, whatever happens
    // on the field while the loading screen comes up.
    if (Watched() || leaving_) return;
    BlockScreen();
    const bool win = session_.GetResult() == BattleSession::Result::Win;
    // Cleared after a defeat as well as after a win.
    ServiceLocator::Resolve<StoreManager>().SetBonusDamage(0);
    LevelStoreManager& levels = ServiceLocator::Resolve<LevelStoreManager>();
    // Read before FinishLevel is called, so the bonus cannot depend on what that call changes.
    const std::int32_t coins = levels.GetBonusCoins(win);
    // A bonus of 0 pays nothing and sends no event. With 120 coins and a bonus of 30 the store
    // ends at 150 and coinsPaid_ holds 30.
    if (coins > 0) {
        StoreManager& store = ServiceLocator::Resolve<StoreManager>();
        store.SetCoins(store.Coins() + coins);
        coinsPaid_ = coins;
        Analytics().TrackEventCointRewarded(Track::Category::SCENE_PLAYING, "Level Completed", coins);
    }
    if (win) {
        ConversionManager::TrackCompleteLevel();
        Analytics().TrackEventPlay(Track::Category::SCENE_PLAYING, Track::Result::Play::PLAY_COMPLETED);
        levels.FinishLevel(session_.Level());
    } else {
        Analytics().TrackEventPlay(Track::Category::SCENE_PLAYING, Track::Result::Play::PLAY_FAIL);
    }
    // Payment and progress above also apply to a battle without a stage; only the dialogs below
    // need the canvas.
    if (!canvas_) return;
    // The pause dialog, if the end came while it faded in, gives way to the result.
    if (pauseDialog_) pauseDialog_->Hide(true);
    // One of three endings is shown. The win is tested first, so running out of time matters only
    // for a battle that was not won.
    if (win) {
        DialogVictory& dialog = DialogVictory::Create();
        dialog.SetOnNextLevelCallback([this] { GoToMainMenu(); });
        dialog.UpdateInfo(coins);
        dialog.ShowWithBanner(*canvas_);
        PlayScreenSound(Audio::PopupWin);
    } else if (session_.TimedOut()) {
        DialogDefeated_EndTime::Create().Show(*canvas_, true);
        PlayScreenSound(Audio::PopupDefeated);
    } else {
        DialogDefeated& dialog = DialogDefeated::Create();
        // Retry after a defeat also goes by way of the main menu; it does not reload the level as
        // OnRestart does.
        dialog.SetOnRetryCallback([this] { GoToMainMenu(); });
        dialog.ShowWithBanner(*canvas_);
        PlayScreenSound(Audio::PopupDefeated);
    }
}

// The price is checked before LeaveThrough sets leaving_, because a player who cannot pay returns
// to this battle and must still be able to act. Nothing is charged here; GoToLevelScene does that.
void LevelScene::OnRestart() {
    const std::int32_t price = ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost();
    if (ServiceLocator::Resolve<StoreManager>().Coins() < price) {
        // Back to the paused battle once the notice is acknowledged.
        DialogNotEnough::Notify(*canvas_, DialogNotEnough::kNotEnoughCoins, [this] { OnPauseButtonClicked(); });
        return;
    }
    LeaveThrough([this] { GoToLevelScene(); });
}

void LevelScene::OnQuit() {
    LeaveThrough([this] { GoToMainMenu(); });
}

// leaving_ is set first, so that a battle ending during the transition shows no result and pays no
// coins. The steps are chained by callbacks: the waiting dialog finishes showing, then the loading
// screen if there is one, and then `then` runs.
void LevelScene::LeaveThrough(std::function<void()> then) {
    leaving_ = true;
    DialogWaiting& waiting = DialogWaiting::Create();
    waiting.OnDidShow([then = std::move(then)] {
        Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading();
        if (loading) {
            loading->Show(then);
        } else {
            then();
        }
    });
    waiting.Show(*canvas_, false);
}

void LevelScene::GoToLevelScene() {
    StoreManager& store = ServiceLocator::Resolve<StoreManager>();
    // The charge falls just before the reload, once the screens are up: 100 coins at a price of 30
    // leave 70.
    const std::int32_t price = ServiceLocator::Resolve<LevelStoreManager>().GetLevelCost();
    if (store.Coins() >= price) store.SetCoins(store.Coins() - price);
    TaskExtensions::Forget(ServiceLocator::Resolve<SceneLoader>().LoadSceneAsync(kSceneName));
}

void LevelScene::GoToMainMenu() {
    // The result dialogs call this directly, without LeaveThrough, so the flag has to be set here
    // too.
    leaving_ = true;
    Loading* loading = ServiceLocator::Resolve<SceneLoader>().GetLoading();
    // Back in the menu, its booster shop opens at once.
    const auto load = [] {
        // This lambda captures nothing from the scene, so it does not matter to the continuation
        // whether this scene still exists when the menu has loaded.
        TaskExtensions::Forget(ServiceLocator::Resolve<SceneLoader>()
                                   .LoadScene<MainMenu>(MainMenu::kSceneName)
                                   .Then([](const platform::Ref<MainMenu>& menu) {
                                       if (menu) menu->OnShopButtonClicked();
                                   }));
    };
    if (loading) {
        loading->Show(load);
    } else {
        load();
    }
}

}  // namespace game
