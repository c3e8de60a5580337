/*
 * Runs a battle scene frame by frame over in-memory progress and checks how dialogs, pause, keys,
 * payments and saved levels respond to each other. Start stores the level before it builds the
 * scene, and Step then drives the scene's frames. A battle the player controls opens behind a
 * mission dialog that stops time and takes the keys, so tests that need it running call
 * CloseMission first. Outcomes are reported through the level manager by EndBattle, or come from
 * the time limit. Dialogs are looked up by type in the active scene, where null means that none is
 * open.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/battle/LevelScene.h"
#include "game/dialogs/DialogBeginGame.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogDefeated.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogDefeated_EndTime.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/DialogReinforcements.h"
#include "game/dialogs/DialogVictory.h"
#include "game/hud/BattleHud.h"
#include "game/hud/BoosterButton.h"
#include "game/hud/BoosterContainer.h"
#include "game/menu/MainMenu.h"
#include "game/monetisation/DefaultIapManager.h"
#include "game/menu/MenuComponents.h"
#include "game/startup/DefaultSceneLoader.h"
#include "game/startup/SceneLoader.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LevelStoreManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "support/RecordingAudioManager.h"
#include "support/ScreenTestSupport.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/input/KeyRouter.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

using engine::ControlCommand;
using engine::EntityType;
using engine::FactionType;
using game::BattleSession;
using game::DialogBooster;
using game::LevelScene;
using platform::KeyCode;

// Look a dialog up again after stepping past its closing; a pointer from before may no longer
// refer to a live object.
template <class T>
T* Find() {
    return game::SceneLoader::FindInActiveScene<T>().Get();
}

// The battle scene over in-memory progress with the game's dialogs, its scene loads counted
// instead of made.
class LevelSceneTest : public ::testing::Test {
protected:
    // Frame counts in the tests convert at this rate: 45 frames are 0.75 s and 90 are 1.5 s.
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        // Input, screen, key routing and services are shared by the whole process, so leftovers of
        // an earlier test are cleared before anything is registered.
        platform::Input::Reset();
        platform::Screen::ResetToDefaults();
        platform::KeyRouter::Instance().Clear();
        game::ServiceLocator::Clear();
        screentest::RegisterScreenServices(std::make_unique<storetest::MemoryStorage>(), audio, analytics);
        game::ServiceLocator::Register<game::SceneLoader>(std::make_shared<game::DefaultSceneLoader>());
        game::ServiceLocator::Register<game::IapManager>(std::make_shared<game::DefaultIapManager>(nullptr));
        // Loading the battle again just raises a counter, which lets the restart test count loads
        // while its own scene stays in place. The menu below is built for real, because a test
        // follows the player into it.
        engine->scenes().RegisterScene(LevelScene::kSceneName, [this] { ++sceneLoads; });
        engine->scenes().RegisterScene(game::MainMenu::kSceneName, [] {
            game::RegisterMenuComponents();
            game::MainMenu::Create();
        });
    }
    void TearDown() override {
        // The scene goes first, while the engine and the services it was built on still exist. The
        // log is checked after that, so errors logged during its destruction fail the test as
        // well.
        scene.reset();
        engine->ClearActiveScene();
        EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{});
        platform::KeyRouter::Instance().Clear();
        game::ServiceLocator::Clear();
        platform::Screen::ResetToDefaults();
    }

    LevelScene& Start(std::int32_t level, LevelScene::Options options = {}) {
        // Dropping the old scene first keeps two from being alive at once; the assignment below
        // would otherwise build the new one before destroying the old.
        scene.reset();
        // The scene is given no level number, so the stored one has to be in place before it is
        // constructed.
        Levels().SetLastLevel(level);
        // A fixed seed makes the battle's random choices repeat from run to run.
        platform::Random::InitState(3);
        scene = std::make_unique<LevelScene>(*engine, options);
        return *scene;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene->Frame(kFrame);
    }
    // Waits for the mission dialog to fade in and open, then taps outside it and lets it go.
    void CloseMission() {
        Step(45);
        game::DialogBeginGame* mission = Find<game::DialogBeginGame>();
        ASSERT_NE(mission, nullptr);
        // The dialog needs the frames before this to be open, and those after it to disappear. The
        // last assertion confirms that battle time runs again, which later steps rely on.
        mission->OnClickOutSide();
        Step(45);
        ASSERT_EQ(Find<game::DialogBeginGame>(), nullptr);
        ASSERT_EQ(platform::Time::timeScale(), 1.0f);
    }
    // The router receives just the key itself, so Shift has to be held in the input state while
    // the key is routed. It is released afterwards so that the next press is a plain one.
    void Press(KeyCode key, bool shift = false) {
        if (shift) platform::Input::PressKey(KeyCode::LeftShift);
        platform::KeyRouter::Instance().Route(key);
        if (shift) platform::Input::ReleaseKey(KeyCode::LeftShift);
    }
    // Reports the outcome directly, with no statue having to fall.
    void EndBattle(bool win) { scene->Session().View().LevelManager()->LevelCompleted(win); }

    static game::DefaultLevelStoreManager& Levels() {
        // A cast to a reference throws when another implementation is registered, so a wrong setup
        // shows at once rather than as a null pointer.
        return dynamic_cast<game::DefaultLevelStoreManager&>(game::ServiceLocator::Resolve<game::LevelStoreManager>());
    }
    static game::StoreManager& Store() { return game::ServiceLocator::Resolve<game::StoreManager>(); }
    // Returns a copy taken at the time of the call; call it again after each order to see the
    // change.
    std::vector<EntityType> AllyQueue() const { return scene->Session().View().CreateQueue(FactionType::Ally); }

    // Members are destroyed in reverse order, so the capture outlives the engine and the scene,
    // and the scene goes before the engine.
    platform::ScopedLogCapture logs;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    std::unique_ptr<LevelScene> scene;
    int sceneLoads = 0;
};

TEST_F(LevelSceneTest, TheMissionDialogOpensPausedWithTheModesText) {
    struct Case {
        std::int32_t level;
        const char* description;
    };
    // Levels 5 and 8 of the shipping configuration are a defence and a time level.
    for (const Case& c : {Case{1, "Destroy enemy's Wonder"}, Case{5, "Survive the enemy\n attack waves"},
                          Case{8, "Destroy the enemy's Wonder\nbefore time run out!"}}) {
        // Each case replaces the previous scene while its mission dialog is still open.
        Start(c.level);
        Step(45);
        const game::DialogBeginGame* mission = Find<game::DialogBeginGame>();
        ASSERT_NE(mission, nullptr) << c.level;
        EXPECT_EQ(mission->title->text(), "Your Mission:");
        EXPECT_EQ(mission->description->text(), c.description) << c.level;
        EXPECT_EQ(platform::Time::timeScale(), 0.0f);
        
    }
}

TEST_F(LevelSceneTest, WinningPaysTheCoinsOnceFinishesTheLevelAndShowsThem) {
    Start(5);
    CloseMission();
    // Any value other than zero would do; it makes the reset after the battle visible.
    Store().SetBonusDamage(12);
    const std::int32_t coins = Store().Coins();

    EndBattle(true);
    // The repeated report must not pay again: the coins rise by 1400, not 2800.
    EndBattle(true);
    Step(40);
    EXPECT_EQ(Store().Coins(), coins + 1400);
    EXPECT_EQ(scene->CoinsPaid(), 1400);
    EXPECT_EQ(Levels().GetLastLevel(), 6);
    EXPECT_EQ(Store().BonusDamage(), 0);
    game::DialogVictory* victory = Find<game::DialogVictory>();
    ASSERT_NE(victory, nullptr);
    EXPECT_EQ(victory->CoinsText->text(), "1400");
    EXPECT_EQ(audio->Count(game::Audio::PopupWin), 1);

    // The battle screen takes no more orders.
    EXPECT_FALSE(platform::CanvasGroup::AllowsInteraction(scene->Stage()->Hud()->gameObject()));
    // Calling the scene directly passes by the disabled screen, so the scene itself has to refuse
    // the order, as it must for the key that follows.
    scene->OnCreateButtonClicked(2);
    Press(KeyCode::Alpha2);
    EXPECT_TRUE(AllyQueue().empty());

    // Next leads to the menu with its booster shop open.
    victory->OnNextLevelClicked();
    // The battle is being left, so the engine is stepped directly; 200 frames give the change of
    // scene and the menu about 3.3 s.
    for (int i = 0; i < 200; ++i) engine->Frame(kFrame);
    EXPECT_NE(Find<game::MainMenu>(), nullptr);
    EXPECT_NE(Find<game::DialogBooster>(), nullptr);
}

TEST_F(LevelSceneTest, LosingPaysNothingAndShowsTheDefeatDialog) {
    Start(5);
    CloseMission();
    Store().SetBonusDamage(12);
    const std::int32_t coins = Store().Coins();
    EndBattle(false);
    Step(40);
    EXPECT_EQ(Store().Coins(), coins);
    // The bonus is used up by a defeat as well, while coins and level stay as they were.
    EXPECT_EQ(Store().BonusDamage(), 0);
    EXPECT_EQ(Levels().GetLastLevel(), 5);
    EXPECT_NE(Find<game::DialogDefeated>(), nullptr);
    EXPECT_EQ(Find<game::DialogVictory>(), nullptr);
}

TEST_F(LevelSceneTest, TheTimeRunningOutEndsTheBattleOnceAsALossWithItsOwnDialog) {
    LevelScene::Options options;
    // Shortened so that the 90 frames below, 1.5 s, run past the limit and leave time for the
    // dialog to appear.
    options.battle.timeLimit = 1.0f;
    Start(8, options);
    ASSERT_EQ(scene->Session().Mode(), engine::LevelMode::Time);
    CloseMission();
    Store().SetBonusDamage(12);
    Step(90);
    EXPECT_EQ(scene->Session().GetResult(), BattleSession::Result::Loss);
    EXPECT_TRUE(scene->Session().TimedOut());
    EXPECT_EQ(Store().BonusDamage(), 0);
    EXPECT_NE(Find<game::DialogDefeated_EndTime>(), nullptr);
    // The time-out has a dialog of its own, which must replace the ordinary defeat dialog rather
    // than join it.
    EXPECT_EQ(Find<game::DialogDefeated>(), nullptr);
    // A win reported behind the time-out dialog changes nothing.
    const std::int32_t coins = Store().Coins();
    EndBattle(true);
    EXPECT_EQ(Store().Coins(), coins);
    EXPECT_EQ(Levels().GetLastLevel(), 8);
}

TEST_F(LevelSceneTest, KeysBuyCancelCommandAndPause) {
    Start(1);
    // No frame has run yet, so the mission dialog must hold the keys from the moment the scene is
    // built.
    Press(KeyCode::Alpha2);
    EXPECT_TRUE(AllyQueue().empty()) << "the mission dialog takes the keys";
    CloseMission();
    // Both sides' gold is set in one call, so the enemy's present amount is passed back to leave
    // it unchanged.
    scene->Session().View().GoldManager()->SetGolds({1000, scene->Session().Gold(FactionType::Enemy)});

    Press(KeyCode::Alpha2);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(AllyQueue().size(), 2u);
    // With Shift the same key takes one unit back out of the queue, from two to one.
    Press(KeyCode::Alpha2, true);
    EXPECT_EQ(AllyQueue().size(), 1u);
    Press(KeyCode::E);
    EXPECT_EQ(scene->Session().AllyCommand(), ControlCommand::Attack);
    Press(KeyCode::Q);
    EXPECT_EQ(scene->Session().HighlightedCommand(), ControlCommand::Retreat);

    Press(KeyCode::P);
    Step(40);
    ASSERT_NE(Find<game::DialogPause>(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    Press(KeyCode::Alpha2);
    EXPECT_EQ(AllyQueue().size(), 1u) << "the pause dialog takes the keys";
    // Return goes to the pause dialog and resumes the battle, which the time scale below confirms.
    Press(KeyCode::Return);
    Step(40);
    EXPECT_EQ(Find<game::DialogPause>(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(LevelSceneTest, TheScreensButtonsGoThroughTheSceneWhichTapsOnceForThePause) {
    Start(1);
    CloseMission();
    game::BattleHud& hud = *scene->Stage()->Hud();
    // Counted here because closing the mission may have made sounds of its own. The button's path
    // runs through both screen and scene, and exactly one tap may be heard.
    const int taps = audio->Count(game::Audio::Tap);
    hud.OnPauseButtonClicked();
    EXPECT_EQ(audio->Count(game::Audio::Tap), taps + 1);
    Step(40);
    ASSERT_NE(Find<game::DialogPause>(), nullptr);

    // Leaving the battle, the screen's buttons buy nothing.
    scene->Session().View().GoldManager()->SetGolds({1000, scene->Session().Gold(FactionType::Enemy)});
    Find<game::DialogPause>()->OnQuitButtonClicked();
    Step(40);
    // The gold set above would pay for the unit, so an empty queue shows a refused order and not a
    // lack of money.
    hud.OnCreateButtonClicked(2);
    EXPECT_TRUE(AllyQueue().empty());
}

TEST_F(LevelSceneTest, RestartChargesTheEntryPriceOnlyWhenThePlayerHoldsIt) {
    Start(3);
    CloseMission();
    const std::int32_t price = Levels().GetLevelCost();
    // With a free level the amount one below the price would be negative and the refusal could not
    // be tested.
    ASSERT_GT(price, 0);

    // One coin short is the closest case that must be refused, with nothing charged and no load
    // started.
    Store().SetCoins(price - 1);
    scene->OnPauseButtonClicked();
    Step(40);
    Find<game::DialogPause>()->OnRestartButtonClicked();
    Step(40);
    game::DialogNotEnough* notice = Find<game::DialogNotEnough>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Description->text(), "Not Enough\nCoins");
    notice->OnOkButtonClicked();
    Step(40);
    EXPECT_NE(Find<game::DialogPause>(), nullptr) << "back in the paused battle";
    EXPECT_EQ(Store().Coins(), price - 1);
    EXPECT_EQ(sceneLoads, 0);

    // Five coins over the price must remain after the restart, which shows that the price is taken
    // once.
    Store().SetCoins(price + 5);
    Find<game::DialogPause>()->OnRestartButtonClicked();
    // The longer wait covers the way out of the battle up to the counted load.
    Step(200);
    EXPECT_EQ(Store().Coins(), 5);
    EXPECT_EQ(sceneLoads, 1);
}

TEST_F(LevelSceneTest, TheReinforcementsNoticeComesWithoutPausingAndGoesASecondLater) {
    Start(1);
    CloseMission();
    scene->Session().View().LevelManager()->ShowReinforcementsDialog();
    Step(35);
    ASSERT_NE(Find<game::DialogReinforcements>(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // This reaches 85 frames, 1.42 s after the call, and the notice is still up because its second
    // starts when it has finished appearing. The next 50 frames reach 2.25 s, by which time it
    // must be gone.
    Step(50);
    EXPECT_NE(Find<game::DialogReinforcements>(), nullptr) << "not yet a second after it was in";
    Step(50);
    EXPECT_EQ(Find<game::DialogReinforcements>(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(LevelSceneTest, TheBoosterShopInBattlePausesSellsForGemsAndThePanelShowsWhatWasBought) {
    Start(1);
    CloseMission();
    // The battle screen stays in place under the dialogs, so this reference serves until the last
    // check.
    game::BoosterContainer& panel = *scene->Stage()->Hud()->boosterContainer;
    panel.OnShopButtonClicked();
    Step(35);
    DialogBooster* shop = Find<DialogBooster>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
    EXPECT_FALSE(shop->buttonPlay->activeSelf()) << "no battle is started from inside one";

    Store().SetGems(0);
    shop->OnBuyBoosterClicked();
    Step(35);
    game::DialogNotEnough* notice = Find<game::DialogNotEnough>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->Description->text(), "Not Enough\nGems");
    // Accepting this notice opens the gem shop, unlike the one for coins, which returns to the
    // dialog beneath it.
    notice->OnOkButtonClicked();
    Step(35);
    game::DialogGems* gems = Find<game::DialogGems>();
    ASSERT_NE(gems, nullptr) << "the notice leads to the gem shop";
    gems->OnBackButtonClicked();
    Step(35);

    Store().SetGems(100);
    // The shop pointer is still good here, since the notice and the gem shop opened on top of it
    // without closing it. Buying and leaving happen with no frame in between, and the purchase
    // must still count.
    shop->OnBuyBoosterClicked();
    shop->OnBackButtonClicked();
    Step(35);
    EXPECT_EQ(Find<DialogBooster>(), nullptr);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    EXPECT_EQ(panel.buttons[0]->boosterText->text(), "1") << "the panel counts what the shop sold";
}

TEST_F(LevelSceneTest, AWatchedBattleOpensNoDialogAndSavesNothing) {
    LevelScene::Options options;
    // With an autopilot no mission dialog appears, so this test skips CloseMission and the battle
    // runs from the start.
    options.autopilot = game::PlayerBot::Autopilot::Balanced;
    Start(5, options);
    Step(10);
    EXPECT_EQ(Find<game::DialogBeginGame>(), nullptr);
    const std::int32_t coins = Store().Coins();
    // The same win on the same level pays 1400 coins and moves on to level 6 when a player fights
    // it; here both must stay untouched.
    EndBattle(true);
    Step(40);
    EXPECT_EQ(Store().Coins(), coins);
    EXPECT_EQ(Levels().GetLastLevel(), 5);
    EXPECT_EQ(Find<game::DialogVictory>(), nullptr);
}

}  // namespace
