/*
 * Checks a purchase manager that needs no store service: it answers purchases and restores with
 * the outcome given at construction, and does so one engine frame after the request. Tasks are
 * therefore inspected once before and once after engine.Frame. Prices come from the packages that
 * the store reads from its configuration when it starts.
 */
#include "game/monetisation/ScriptedIapManager.h"

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "services/ConfigKey.h"
#include "services/DefaultStoreManager.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/resources/Resources.h"

namespace game {
namespace {

using Outcome = ScriptedIapManager::Outcome;
constexpr float kFrame = 1.0f / 60.0f;

class ScriptedIapManagerTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // Must come before Start, which reads the packages from this text; a store that has not
        // started has no prices to give.
        config->SetDefaultString(ConfigKey::IapConfig, platform::Resources().LoadText("Configs/iap_config"));
        storetest::Start(*store);
    }
    ScriptedIapManager Make(Outcome outcome) const { return ScriptedIapManager(outcome, store); }

    platform::Engine engine;
    std::shared_ptr<DefaultStoreManager> store = std::make_shared<DefaultStoreManager>(data, config);
};

// Matching is exact: a capital letter or a trailing blank is enough to be refused.
TEST(ScriptedIapManagerParseTest, ReadsTheTwoOutcomesOnly) {
    EXPECT_EQ(ScriptedIapManager::ParseOutcome("succeed"), Outcome::Succeed);
    EXPECT_EQ(ScriptedIapManager::ParseOutcome("fail"), Outcome::Fail);
    for (const char* other : {"", "Succeed", "grant", "fail "}) {
        EXPECT_EQ(ScriptedIapManager::ParseOutcome(other), std::nullopt) << '"' << other << '"';
    }
}

TEST_F(ScriptedIapManagerTest, APurchaseIsAnsweredInTheNextFrameAsConfigured) {
    for (const Outcome outcome : {Outcome::Succeed, Outcome::Fail}) {
        ScriptedIapManager iap = Make(outcome);
        // Initialization is finished on return, so its result is read without a frame.
        ASSERT_TRUE(iap.Initialize().Result());
        const auto purchase = iap.Purchase(IapItem::Gem1);
        EXPECT_FALSE(purchase.IsCompleted()) << "not while it is asked";
        EXPECT_TRUE(iap.IsPurchasePending());
        engine.Frame(kFrame);
        ASSERT_TRUE(purchase.IsCompletedSuccessfully());
        EXPECT_EQ(purchase.Result(), outcome == Outcome::Succeed);
        EXPECT_FALSE(iap.IsPurchasePending());

        // A restore is asked for after the purchase has been answered, and it follows the same
        // delay and outcome.
        const auto restore = iap.RestoreTransactions();
        EXPECT_FALSE(restore.IsCompleted());
        engine.Frame(kFrame);
        ASSERT_TRUE(restore.IsCompletedSuccessfully());
        EXPECT_EQ(restore.Result(), outcome == Outcome::Succeed);
    }
    EXPECT_FALSE(store->NoAds()) << "the manager grants nothing itself";
}

TEST_F(ScriptedIapManagerTest, ASecondPurchaseWhileOneIsPendingFailsAtOnceAndLeavesTheFirst) {
    ScriptedIapManager iap = Make(Outcome::Succeed);
    const auto first = iap.Purchase(IapItem::NoAds);
    // Gets false even though the outcome is Succeed, and the NoAds purchase is still answered by
    // the next frame.
    const auto second = iap.Purchase(IapItem::Gem2);
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    EXPECT_FALSE(second.Result());
    EXPECT_FALSE(first.IsCompleted());
    engine.Frame(kFrame);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(first.Result());

    // Answered false at once without taking the pending slot, which is why Gem3 can be asked for
    // right after it with no frame between.
    const auto free = iap.Purchase(IapItem::FreeGemAds);
    ASSERT_TRUE(free.IsCompletedSuccessfully()) << "the free gems are no product";
    EXPECT_FALSE(free.Result());
    EXPECT_FALSE(iap.IsPurchasePending());
    const auto third = iap.Purchase(IapItem::Gem3);
    engine.Frame(kFrame);
    EXPECT_TRUE(third.Result()) << "the next purchase goes through once the first has been answered";
}

TEST_F(ScriptedIapManagerTest, PricesAreThePackagesMoneyPrices) {
    const ScriptedIapManager iap = Make(Outcome::Fail);
    EXPECT_EQ(iap.GetItemPrice(IapItem::NoAds), "$2.99");
    EXPECT_EQ(iap.GetItemPrice(IapItem::Gem1), "$0.99");
    EXPECT_EQ(iap.GetItemPrice(IapItem::Gem5), "$19.99");
    EXPECT_EQ(iap.GetItemPrice(IapItem::FreeGemAds), "") << "no product";
    // Shares data and config with the started store but is not started itself, so it has the
    // configuration text and no packages yet.
    const ScriptedIapManager early(Outcome::Fail, std::make_shared<DefaultStoreManager>(data, config));
    EXPECT_EQ(early.GetItemPrice(IapItem::Gem1), "") << "the packages are not read yet";
}

}  // namespace
}  // namespace game
