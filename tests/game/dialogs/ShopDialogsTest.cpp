/*
 * Runs the coin shop, paid in gems, and the gem shop, paid through a purchase service, over local
 * services with empty storage. A test picks the purchase service, opens a shop, presses a button
 * or calls its handler, steps frames and then checks the store, the notice, the flying copies and
 * the analytics results. Purchases lock a shop until they are settled, so much of the checking is
 * about what is refused meanwhile and when the lock is released. Time moves only through Step,
 * which makes the moment of each answer predictable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/analytics/track/Keys.h"
#include "game/dialogs/CoinShop.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/DialogWaiting.h"
#include "game/dialogs/GemShop.h"
#include "game/hud/GemBar.h"
#include "game/hud/HudComponents.h"
#include "game/monetisation/AdNetwork.h"
#include "game/monetisation/DefaultIapManager.h"
#include "game/monetisation/OfflineAdService.h"
#include "game/monetisation/ScriptedIapManager.h"
#include "game/monetisation/ShowAdsManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace {

using game::DialogCoins;
using game::DialogGems;
using game::DialogNotEnough;
using game::IapItem;
using game::StoreItem;

// The two shops over the local services with the shipped packages, a recording analytics
// service and a purchase service chosen by each test.
class ShopDialogsTest : public dialogtest::DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        game::RegisterHudComponents();
        // Cleared here, not in TearDown: the dialogs still alive then take their counter's
        // callbacks off the store manager when the engine goes.
        game::ServiceLocator::Clear();
        game::LocalServices::Register(std::make_unique<storetest::MemoryStorage>());
        game::ServiceLocator::Register<game::AnalyticsManager>(analytics);
        game::ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
        // The starting choice is a service that is not connected, so purchases fail unless a test
        // calls UseScripted.
        UsePurchases(std::make_shared<game::DefaultIapManager>(nullptr));
    }
    void TearDown() override {
        // The network is static, so a service put in by one test must not be left for the next.
        game::AdNetwork::Use(nullptr);
        DialogTest::TearDown();
    }

    void UsePurchases(std::shared_ptr<game::IapManager> iap) { game::ServiceLocator::Register<game::IapManager>(std::move(iap)); }
    // The store is the locator's; the manager only reads its packages' prices.
    void UseScripted(game::ScriptedIapManager::Outcome outcome) {
        // The aliasing constructor with an empty owner makes a shared_ptr that points at the store
        // but never deletes it. The locator remains the owner, so the manager must not be used
        // after the locator lets go of the store.
        UsePurchases(std::make_shared<game::ScriptedIapManager>(
            outcome, std::shared_ptr<game::StoreManager>(std::shared_ptr<void>(), &store())));
    }
    static game::StoreManager& store() { return game::ServiceLocator::Resolve<game::StoreManager>(); }

    template <class T>
    T& Open() {
        // T is one of the shop dialogs. It returns with the fade just finished; callbacks can
        // still be set on the result, as several tests do.
        T& dialog = T::Create();
        dialog.Show(*canvas, true);
        Step(kFadeFrames);
        return dialog;
    }
    static platform::Button& ButtonAt(platform::Component& dialog, const std::string& path) {
        platform::Transform* found = dialog.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->gameObject().GetComponent<platform::Button>();
    }
    static std::string TextAt(platform::Component& dialog, const std::string& path) {
        return dialog.transform().Find(path)->gameObject().GetComponent<platform::Text>()->text();
    }
    // The notice on top, if one is up.
    DialogNotEnough* Notice() const { return canvas->gameObject().GetComponentInChildren<DialogNotEnough>(); }
    std::string NoticeText() const {
        DialogNotEnough* notice = Notice();
        // With no notice up the text is empty, so a comparison fails with a readable message and
        // no null is followed.
        return notice ? notice->Description->text() : "";
    }
    // The copies of the last flight of coins or gems.
    int Flying() const {
        int copies = 0;
        for (int i = 0; i < canvas->transform().childCount(); ++i) {
            const platform::Transform* child = canvas->transform().GetChild(i);
            // A later container replaces the count of an earlier one, which makes the result that
            // of the last flight in child order. Without a container it is 0.
            if (child->gameObject().name() == "flyContainer") copies = child->childCount();
        }
        return copies;
    }
    // The results of the analytics events, in order.
    std::vector<std::string> Results() const {
        std::vector<std::string> results;
        for (const auto& event : analytics->events()) {
            // Events that carry no result are left out, so a test lists outcomes without naming
            // the clicks around them.
            if (const auto* result = event.parameters.Find(game::Track::Keys::RESULT)) results.push_back(result->GetStringValue());
        }
        return results;
    }

    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
};

TEST_F(ShopDialogsTest, BothTemplatesBindEveryButtonAndHoldTheirPackagesInOrder) {
    auto& handlers = platform::UIHandlers::Instance();
    for (const auto path : {DialogCoins::kTemplate, DialogGems::kTemplate}) {
        for (const auto& binding : handlers.UnresolvedBindings(engine.resources(), path)) {
            ADD_FAILURE() << path << ": " << binding.buttonPath << " -> " << binding.handler;
        }
    }
    DialogCoins& coins = DialogCoins::Create();
    ASSERT_EQ(coins.Coins.size(), 6u);
    // The item's number equals its place in the list, so indexing by item, as with Coins[0] or
    // Gems[0] in other tests, finds the right package.
    for (std::size_t i = 0; i < coins.Coins.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(coins.Coins[i]->item), i);
    DialogGems& gems = DialogGems::Create();
    ASSERT_EQ(gems.Gems.size(), 7u);
    for (std::size_t i = 0; i < gems.Gems.size(); ++i) EXPECT_EQ(static_cast<std::size_t>(gems.Gems[i]->item), i);
    EXPECT_TRUE(coins.gemBar && gems.gemBar && gems.restoreButton);
}

TEST_F(ShopDialogsTest, ShownPackagesFitTheirCardsWithTheShippedAmountsAndPrices) {
    UseScripted(game::ScriptedIapManager::Outcome::Succeed);
    DialogCoins& coins = Open<DialogCoins>();
    DialogGems& gems = Open<DialogGems>();
    EXPECT_EQ(TextAt(coins, "Panel/Packages/Coins5/Amount"), "50000");
    EXPECT_EQ(TextAt(coins, "Panel/Packages/Coins5/Buy/Price"), "200");
    EXPECT_EQ(TextAt(gems, "Panel/Packages/Gem5/Amount"), "1400");
    EXPECT_EQ(TextAt(gems, "Panel/Packages/Gem5/Buy/Price"), "$19.99");
    EXPECT_EQ(TextAt(gems, "Panel/Packages/NoAds/Buy/Price"), "$2.99");
    // The casts bring two dialog types into one list. Inactive texts are measured as well, because
    // the search below is told to include them.
    for (platform::Component* dialog : {static_cast<platform::Component*>(&coins), static_cast<platform::Component*>(&gems)}) {
        for (const platform::Text* text : dialog->gameObject().GetComponentsInChildren<platform::Text>(true)) {
            EXPECT_TRUE(text->FitsRect()) << dialog->gameObject().name() << ": \"" << text->text() << "\" overflows";
        }
    }
}

// Holds exactly the 10 gems the package costs, so a shop that demanded more than the price would
// refuse. The test after it starts from 9, on the other side of the limit.
TEST_F(ShopDialogsTest, ACoinPackageIsBoughtWithExactlyItsPriceInGems) {
    store().SetGems(10);
    // The starting balance is read and not assumed, so the test checks the 1500 gained whatever
    // the player begins with.
    const std::int32_t coinsBefore = store().Coins();
    DialogCoins& shop = Open<DialogCoins>();
    ButtonAt(shop, "Panel/Packages/Coins1/Buy").Click();
    EXPECT_EQ(store().Gems(), 0);
    EXPECT_EQ(store().Coins(), coinsBefore + 1500);
    EXPECT_EQ(Flying(), game::GemBar::kFlyingCopies);
    EXPECT_EQ(Results(), (std::vector<std::string>{"iap_buy_done", "currency_buy_done"}));
    // The store has changed at once but the counter counts over time, so its text is read 100
    // frames later, a little over 1.5 s.
    Step(100);
    EXPECT_EQ(TextAt(shop, "Panel/GemBar/Gems/Text"), "0") << "the counter counted down to what is left";
    EXPECT_EQ(shop.gemBar->Coins(), coinsBefore + 1500);
}

TEST_F(ShopDialogsTest, OneGemShortTheShopSaysSoAndGoesToTheGemShopWhenTheNoticeIsClosed) {
    store().SetGems(9);
    const std::int32_t coinsBefore = store().Coins();
    DialogCoins& shop = Open<DialogCoins>();
    int toGems = 0;
    shop.SetOnChangeToGems([&] { ++toGems; });
    ButtonAt(shop, "Panel/Packages/Coins1/Buy").Click();
    EXPECT_EQ(store().Gems(), 9);
    EXPECT_EQ(store().Coins(), coinsBefore);
    EXPECT_EQ(NoticeText(), "Not Enough\nGems");
    // Lets the notice fade in fully before it is answered, and shows that the lock does not run
    // out by itself in that time.
    Step(kFadeFrames);
    EXPECT_TRUE(shop.IsClicked()) << "the purchase waits for the notice";
    Notice()->OnOkButtonClicked();
    // The way to the gem shop runs once the notice has closed, so the fade has to pass before
    // toGems is read.
    Step(kFadeFrames);
    EXPECT_EQ(toGems, 1);
    EXPECT_FALSE(shop.IsClicked());
    EXPECT_TRUE(shop.IsHiding());
}

TEST_F(ShopDialogsTest, AnOpenersShortageCallbackIsHandedTheWayToTheGemShop) {
    store().SetGems(0);
    DialogCoins& shop = Open<DialogCoins>();
    int toGems = 0;
    DialogCoins::Action then;
    // With this callback set, the shop shows no notice of its own and passes on the step to the
    // gem shop; nothing moves until the test runs it.
    shop.SetOnChangeToGems([&] { ++toGems; }).SetOnNotEnoughGems([&](DialogCoins::Action action) { then = std::move(action); });
    shop.OnBuyClicked(StoreItem::CoinsPack3);
    EXPECT_EQ(Notice(), nullptr) << "the opener shows its own notice";
    ASSERT_TRUE(then);
    EXPECT_EQ(toGems, 0);
    then();
    EXPECT_EQ(toGems, 1);
    EXPECT_FALSE(shop.IsClicked());
}

// The lock lasts for the counting time after a purchase. Taps two and three, at 0 and 10 frames,
// are ignored and leave 90 gems; the fourth buys and leaves 80.
TEST_F(ShopDialogsTest, ADoubleTapBuysOnceAndTheNextTapAfterTheCounterHasCountedBuysAgain) {
    store().SetGems(100);
    DialogCoins& shop = Open<DialogCoins>();
    platform::Button& buy = ButtonAt(shop, "Panel/Packages/Coins1/Buy");
    buy.Click();
    buy.Click();
    Step(10);
    buy.Click();
    EXPECT_EQ(store().Gems(), 90);
    // The cast drops any part of a frame, and the 10 frames already stepped make up for it, so the
    // lock has surely ended by the next tap.
    Step(static_cast<int>(DialogCoins::kPurchaseSeconds / kFrame));
    buy.Click();
    EXPECT_EQ(store().Gems(), 80);
}

TEST_F(ShopDialogsTest, TheFreeCoinPackageIsNotForSale) {
    store().SetGems(100);
    const std::int32_t coinsBefore = store().Coins();
    DialogCoins& shop = Open<DialogCoins>();
    EXPECT_FALSE(ButtonAt(shop, "Panel/Packages/Coins0/Buy").IsInteractable());
    EXPECT_EQ(TextAt(shop, "Panel/Packages/Coins0/Buy/Price"), "Not for sale");
    EXPECT_EQ(TextAt(shop, "Panel/Packages/Coins0/Amount"), "300");
    // Tries the two handlers directly as well, since the disabled button alone would not show that
    // the shop itself refuses. No coins, gems, lock or analytics event may result.
    shop.OnBuyClicked(StoreItem::FreeCoinsAds);
    shop.Coins[0]->OnAdsButtonClicked();
    EXPECT_EQ(store().Coins(), coinsBefore);
    EXPECT_EQ(store().Gems(), 100);
    EXPECT_FALSE(shop.IsClicked());
    EXPECT_TRUE(analytics->events().empty());
}

// Starts from 7 gems, not 0, so adding the 110 of the package can be told apart from setting the
// balance to it.
TEST_F(ShopDialogsTest, ABoughtGemPackageAddsItsGemsAndFliesThemToTheCounter) {
    UseScripted(game::ScriptedIapManager::Outcome::Succeed);
    store().SetGems(7);
    DialogGems& shop = Open<DialogGems>();
    ButtonAt(shop, "Panel/Packages/Gem2/Buy").Click();
    EXPECT_TRUE(shop.IsClicked());
    EXPECT_NE(canvas->gameObject().GetComponentInChildren<game::DialogWaiting>(), nullptr);
    // The purchase is answered while the waiting dialog is up, so its fade and two more frames
    // pass before the results are read.
    Step(kFadeFrames + 2);
    EXPECT_EQ(store().Gems(), 7 + 110);
    EXPECT_EQ(Flying(), game::GemBar::kFlyingCopies);
    EXPECT_FALSE(shop.IsClicked());
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Results(), (std::vector<std::string>{"iap_buy_done", "iap_buy_done"}));
}

TEST_F(ShopDialogsTest, BoughtNoAdsTakesTheOfferAwayNowAndLaterAndTheAdsWithIt) {
    UseScripted(game::ScriptedIapManager::Outcome::Succeed);
    auto network = std::make_shared<game::OfflineAdService>();
    // The network is set before the ads manager is created, so that the manager finds this service
    // and its first loads are counted on it.
    game::AdNetwork::Use(network);
    platform::GameObject::Create("Ads")->AddComponent<game::ShowAdsManager>();
    DialogGems& shop = Open<DialogGems>();
    ASSERT_TRUE(shop.Gems[0]->gameObject().activeSelf());
    ASSERT_EQ(network->bannerLoads(), 1);
    shop.OnBuyClicked(IapItem::NoAds);
    Step(kFadeFrames + 2);
    EXPECT_TRUE(store().NoAds());
    EXPECT_FALSE(shop.Gems[0]->gameObject().activeSelf());
    EXPECT_EQ(network->bannerHides(), 1) << "a banner up goes away";
    // Asks for ads again after the purchase. The counters must not move: no banner is shown, and
    // the one interstitial load dates from before it.
    game::ShowAdsManager::Instance()->ShowBanner();
    game::ShowAdsManager::Instance()->LoadInterstitial();
    EXPECT_EQ(network->bannerShows(), 0);
    EXPECT_EQ(network->interstitialLoads(), 1) << "only the one fetched at the start";

    // A newly created shop has seen no purchase itself, so the hidden offer must come from the
    // store's record.
    DialogGems& again = Open<DialogGems>();
    EXPECT_FALSE(again.Gems[0]->gameObject().activeSelf());
}

TEST_F(ShopDialogsTest, AFailedPurchaseCreditsNothingAndSaysPurchaseFail) {
    // Two causes of failure must look the same to the player: the unconnected service from SetUp
    // in the first round, a scripted refusal in the second.
    for (const bool connected : {false, true}) {
        SCOPED_TRACE(connected ? "scripted failure" : "not connected");
        if (connected) UseScripted(game::ScriptedIapManager::Outcome::Fail);
        // Results from the first round would otherwise be counted in the second.
        analytics->Clear();
        store().SetGems(5);
        DialogGems& shop = Open<DialogGems>();
        shop.OnBuyClicked(IapItem::Gem1);
        Step(kFadeFrames + 2);
        EXPECT_EQ(store().Gems(), 5);
        EXPECT_EQ(NoticeText(), "Purchase Fail");
        EXPECT_EQ(Results(), std::vector<std::string>{"iap_buy_error"});
        EXPECT_FALSE(shop.IsClicked()) << "the shop can try again";
        Notice()->OnOkButtonClicked();
        // The notice and the shop are both closed and given time to go, so that Notice() in the
        // next round finds the new notice and not the old one.
        shop.OnBackButtonClicked();
        Step(kFadeFrames + 1);
    }
}

TEST_F(ShopDialogsTest, TheFreeGemsAreNotSoldAndTheLockHoldsUntilTheAnswer) {
    UseScripted(game::ScriptedIapManager::Outcome::Succeed);
    store().SetGems(0);
    DialogGems& shop = Open<DialogGems>();
    int toCoins = 0;
    shop.SetOnChangeToCoins([&] { ++toCoins; });
    shop.OnBuyClicked(IapItem::FreeGemAds);
    EXPECT_FALSE(shop.IsClicked());
    EXPECT_EQ(TextAt(shop, "Panel/Packages/FreeGemAds/Buy/Price"), "Not for sale");

    // The first call takes the lock, so the second purchase and the way to the coin shop are both
    // ignored. 50 gems at the end are those of Gem1 alone.
    shop.OnBuyClicked(IapItem::Gem1);
    shop.OnBuyClicked(IapItem::Gem2);
    shop.OnCoinButtonClicked();
    EXPECT_EQ(toCoins, 0) << "the shop is not left during a purchase";
    Step(kFadeFrames + 2);
    EXPECT_EQ(store().Gems(), 50) << "one purchase, of the first package";
    // The same move succeeds once the purchase is settled, this time through the counter's own
    // button, which leads to the shop's callback.
    shop.gemBar->OnCoinsButtonClicked();
    EXPECT_EQ(toCoins, 1);
    EXPECT_TRUE(shop.IsHiding());
}

TEST_F(ShopDialogsTest, TheRestoreButtonIsHiddenAndAFailedRestoreSaysSo) {
    DialogGems& shop = Open<DialogGems>();
    EXPECT_FALSE(shop.restoreButton->activeSelf());
    // The button is hidden, so the handler is called directly. The purchase service is still the
    // unconnected one from SetUp, which makes the restore fail.
    shop.OnRestoreClicked();
    Step(kFadeFrames + 2);
    EXPECT_EQ(NoticeText(), "Restore Purchase Fail");
    EXPECT_FALSE(store().NoAds());
    EXPECT_FALSE(shop.IsClicked());
}

}  // namespace
