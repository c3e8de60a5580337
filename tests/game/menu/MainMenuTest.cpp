/*
 * Drives the main menu and the dialogs it opens through engine frames: a test opens the menu,
 * clicks or routes a key, steps past the fade and then looks for the expected dialog in the scene.
 * Coins, level progress and the rating flag sit in services found through ServiceLocator, so SetUp
 * fills the locator before a menu is created, and the tests arrange and read state there. Entering
 * a battle and quitting end in counters on the fixture.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/dialogs/DialogBooster.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogQuit.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/DialogUpgrade.h"
#include "game/menu/MainMenu.h"
#include "game/menu/MenuComponents.h"
#include "game/startup/DefaultSceneLoader.h"
#include "game/startup/SceneLoader.h"
#include "services/DefaultFunctionLogger.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LevelStoreManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "support/RecordingAudioManager.h"
#include "support/ScreenTestSupport.h"
#include "support/StoreTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/input/KeyRouter.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace {

using game::DialogBooster;
using game::MainMenu;
using game::ServiceLocator;
using platform::KeyCode;

// The menu from its template over in-memory progress; battle scene loads are counted.
class MainMenuTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ServiceLocator::Clear();
        screentest::RegisterScreenServices(std::make_unique<storetest::MemoryStorage>(), audio, analytics);
        ServiceLocator::Register<game::SceneLoader>(std::make_shared<game::DefaultSceneLoader>());
        engine.scenes().RegisterScene("LevelScene", [this] { ++battles; });
        game::RegisterMenuComponents();
        MainMenu::SetQuitHandler([this] { ++quits; });
    }
    // The scene is cleared first, while the services are still registered, so components torn down
    // with it can still resolve them. The locator is emptied after that.
    void TearDown() override {
        engine.ClearActiveScene();
        // The handler is static state of MainMenu and captures this fixture; left in place, it
        // would point at a destroyed object once the test is over.
        MainMenu::SetQuitHandler({});
        // Makes an error logged during the test a failure, including one logged while the scene
        // was being cleared.
        EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{});
        ServiceLocator::Clear();
        DialogTest::TearDown();
    }

    MainMenu& Open() {
        MainMenu& menu = MainMenu::Create();
        Step(1);
        return menu;
    }
    // The booster shop the menu opened, once it has faded in.
    DialogBooster& Shop() {
        Step(kFadeFrames + 1);
        std::vector<DialogBooster*> shops = dialogtest::AllInScene<DialogBooster>();
        EXPECT_EQ(shops.size(), 1u);
        // EXPECT_EQ does not stop on a mismatch, so at() is used: with no shop in the scene it
        // throws instead of reading past the end of the vector.
        return *shops.at(0);
    }
    static game::DefaultLevelStoreManager& Levels() {
        return dynamic_cast<game::DefaultLevelStoreManager&>(ServiceLocator::Resolve<game::LevelStoreManager>());
    }
    static game::StoreManager& Store() { return ServiceLocator::Resolve<game::StoreManager>(); }

    platform::ScopedLogCapture logs;
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    int battles = 0;
    int quits = 0;
};

TEST_F(MainMenuTest, StartsTheMenuMusicAndShowsTheVersion) {
    MainMenu& menu = Open();
    ASSERT_FALSE(audio->music.empty());
    EXPECT_EQ(audio->music.back(), game::Audio::MenuScene);
    EXPECT_EQ(menu.versionText->text().rfind("Version ", 0), 0u) << menu.versionText->text();
}

TEST_F(MainMenuTest, PlayOpensTheBoosterShopAndItsPlayEntersABattleForTheEntryPrice) {
    MainMenu& menu = Open();
    const std::int32_t price = Levels().GetLevelCost();
    Store().SetCoins(price);
    menu.OnPlayButtonClicked();
    EXPECT_EQ(audio->Count(game::Audio::Tap), 2) << "Play taps, and so does the shop it opens";
    DialogBooster& shop = Shop();
    EXPECT_TRUE(shop.buttonPlay->activeInHierarchy());

    shop.OnPlayButtonClicked();
    EXPECT_TRUE(menu.IsLeaving());
    EXPECT_FALSE(platform::CanvasGroup::AllowsInteraction(shop.gameObject())) << "the shop sells nothing more";
    // The repeated click comes after the menu has begun to leave and must be ignored; a second
    // entry would show up as battles being 2.
    shop.OnPlayButtonClicked();
    Step(10);
    EXPECT_EQ(Store().Coins(), 0) << "a battle entered with exactly its price leaves nothing";
    EXPECT_EQ(battles, 1);
}

TEST_F(MainMenuTest, ShortagesShowTheirNoticeThenTheFollowUp) {
    MainMenu& menu = Open();
    int followUps = 0;
    menu.OnNotEnoughGems([&] { ++followUps; });
    Step(kFadeFrames + 1);
    std::vector<game::DialogNotEnough*> notices = dialogtest::AllInScene<game::DialogNotEnough>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0]->Description->text(), "Not Enough\nGems");
    notices[0]->OnOkButtonClicked();
    Step(kFadeFrames + 1);
    EXPECT_EQ(followUps, 1);
}

TEST_F(MainMenuTest, TheRatingFormComesOnlyAfterAWinAtItsLevelsUntilRated) {
    struct Case {
        std::int32_t level;
        bool won;
        bool rated;
        bool asked;
    };
    // A won case sets the last level to one below and then finishes it: for 15 that is
    // SetLastLevel(14) and FinishLevel(14), and the form is due. Without the win, level 15 alone
    // is not enough. Of the other won cases 3 asks, 4 does not, and 31, already rated, does not.
    // The unwon case comes first, before this test has called FinishLevel.
    const Case cases[] = {{15, false, false, false}, {15, true, false, true}, {4, true, false, false},
                          {3, true, false, true},    {31, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        Levels().SetLastLevel(c.won ? c.level - 1 : c.level);
        if (c.won) Levels().FinishLevel(c.level - 1);
        Store().SetIsHadRating(c.rated);
        EXPECT_EQ(MainMenu::CheckToShowRating(), c.asked);
    }

    // Asked: the form opens over the shop once the shop is in, and a rating ends the asking.
    Levels().SetLastLevel(14);
    Levels().FinishLevel(14);
    Store().SetIsHadRating(false);
    MainMenu& menu = Open();
    menu.OnShopButtonClicked();
    Shop();
    Step(kFadeFrames + 1);
    std::vector<game::DialogRate*> forms = dialogtest::AllInScene<game::DialogRate>();
    ASSERT_EQ(forms.size(), 1u);
    // A choice is made on the form before the rate button is pressed. The win at level 14 still
    // stands, so the false answer afterwards comes from the rating.
    forms[0]->OnStartClicked(2);
    forms[0]->OnRateButtonClicked();
    EXPECT_FALSE(MainMenu::CheckToShowRating());
}

TEST_F(MainMenuTest, EnterPlaysEscAsksBeforeQuittingAndQuitLeavesAtOnce) {
    MainMenu& menu = Open();
    auto& keys = platform::KeyRouter::Instance();
    keys.Route(KeyCode::Escape);
    Step(kFadeFrames + 1);
    std::vector<game::DialogQuit*> asks = dialogtest::AllInScene<game::DialogQuit>();
    ASSERT_EQ(asks.size(), 1u);
    // While the question is open the same key goes to it and closes it, which leaves no DialogQuit
    // after the fade.
    keys.Route(KeyCode::Escape);
    Step(kFadeFrames + 1);
    EXPECT_EQ(quits, 0) << "Esc on the question stays";
    EXPECT_TRUE(dialogtest::AllInScene<game::DialogQuit>().empty());

    // The question is opened again so that Return has something to confirm; on the bare menu
    // Return opens the booster shop instead.
    keys.Route(KeyCode::Escape);
    Step(kFadeFrames + 1);
    keys.Route(KeyCode::Return);
    EXPECT_EQ(quits, 1);

    // No frame is stepped in between: the menu's own quit button reaches the handler directly,
    // without the question.
    menu.OnQuitButtonClicked();
    EXPECT_EQ(quits, 2);
}

TEST_F(MainMenuTest, EnterOnTheMenuOpensTheShopAndTheShopsUpgradeOpensTheUpgradeShop) {
    Open();
    platform::KeyRouter::Instance().Route(KeyCode::Return);
    DialogBooster& shop = Shop();
    shop.OnUpgradeButtonClicked();
    Step(kFadeFrames + 1);
    EXPECT_EQ(dialogtest::AllInScene<game::DialogUpgrade>().size(), 1u);
}

}  // namespace
