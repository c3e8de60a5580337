/*
 * Checks the purchase manager against a fake store controller, with the test playing the platform
 * service. Until OnInitialized hands over a controller, requests finish at once with false; after
 * that Purchase passes a product identifier to the controller and returns a task that
 * ProcessPurchase or OnPurchaseFailed completes. One purchase can be pending at a time.
 */
#include "game/monetisation/DefaultIapManager.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/monetisation/IExtensionProvider.h"
#include "game/monetisation/IStoreController.h"
#include "services/DefaultStoreManager.h"
#include "platform/log/Log.h"
#include "support/StoreTestSupport.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Kept by hand: an item missing here is skipped by the loops below, and a new product added here
// also needs its identifier in the map of the identifier test, or ids.at throws.
constexpr IapItem kItems[] = {IapItem::NoAds, IapItem::FreeGemAds, IapItem::Gem1, IapItem::Gem2,
                              IapItem::Gem3,  IapItem::Gem4,       IapItem::Gem5};

// Stands for a platform purchase service that has connected.
class FakeController final : public IStoreController {
public:
    std::string GetLocalizedPriceString(std::string_view productId) const override {
        return "price of " + std::string(productId);
    }
    void InitiatePurchase(std::string_view productId) override {
        // Stored as a std::string because the view need not stay valid after the call.
        started.emplace_back(productId);
        if (answerAtOnce) answerAtOnce(productId);
    }

    std::vector<std::string> started;
    // When empty, the purchase stays pending until the test answers; when set, it is called before
    // InitiatePurchase returns.
    std::function<void(std::string_view)> answerAtOnce;
};

class IapManagerTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        storetest::Start(*store);
    }

    void Connect() {
        iap.OnInitialized(controller, std::make_shared<IExtensionProvider>());
    }

    // ASSERT_TRUE needs a function returning void and leaves only this helper, so the calling test
    // goes on after a failure. Completion is checked first so that Result is not read from an
    // unfinished task.
    static void ExpectDone(const platform::Task<bool>& task, bool expected) {
        ASSERT_TRUE(task.IsCompletedSuccessfully());
        EXPECT_EQ(task.Result(), expected);
    }

    // Declared before iap, whose initializer uses it: members are built in this order.
    std::shared_ptr<DefaultStoreManager> store = std::make_shared<DefaultStoreManager>(data, config);
    DefaultIapManager iap{store};
    std::shared_ptr<FakeController> controller = std::make_shared<FakeController>();
};

TEST_F(IapManagerTest, WithoutAConnectionEverythingAnswersFalseAtOnce) {
    const auto first = iap.Initialize();
    ExpectDone(first, false);
    // Equal states mean that both calls share one task, not merely that their results agree.
    EXPECT_EQ(iap.Initialize().state(), first.state());

    for (IapItem item : kItems) {
        SCOPED_TRACE(static_cast<int>(item));
        EXPECT_EQ(iap.GetItemPrice(item), "");
        ExpectDone(iap.Purchase(item), false);
    }
    ExpectDone(iap.RestoreTransactions(), false);
    EXPECT_FALSE(store->NoAds());
    EXPECT_THAT(storage->writes, IsEmpty()) << "the purchase manager changed a store";
}

TEST_F(IapManagerTest, ProductIdentifiersFollowTheItems) {
    const std::map<IapItem, std::string> ids = {{IapItem::NoAds, "no_ads"},     {IapItem::Gem1, "gem_pack_1"},
                                                {IapItem::Gem2, "gem_pack_2"}, {IapItem::Gem3, "gem_pack_3"},
                                                {IapItem::Gem4, "gem_pack_4"}, {IapItem::Gem5, "gem_pack_5"}};
    for (IapItem item : kItems) {
        const auto id = ProductIdOf(item);
        if (item == IapItem::FreeGemAds) {
            EXPECT_FALSE(id.has_value());
        } else {
            EXPECT_EQ(id, ids.at(item));
        }
    }
}

TEST_F(IapManagerTest, AConnectedServiceCompletesOnePendingPurchaseAtATime) {
    platform::ScopedLogCapture log;
    Connect();
    EXPECT_THAT(log.sink().texts("debug"), ElementsAre("DefaultStoreManager.OnInitializeFailed: success"));
    EXPECT_EQ(iap.GetItemPrice(IapItem::Gem3), "price of gem_pack_3");
    EXPECT_EQ(iap.GetItemPrice(IapItem::FreeGemAds), "");
    ExpectDone(iap.Purchase(IapItem::FreeGemAds), false);

    const auto bought = iap.Purchase(IapItem::Gem1);
    EXPECT_FALSE(bought.IsCompleted());
    // The refused request finishes without disturbing Gem1, which is completed further down.
    const auto second = iap.Purchase(IapItem::Gem2);
    ExpectDone(second, false);
    EXPECT_THAT(controller->started, ElementsAre("gem_pack_1")) << "the second purchase reached the service";

    EXPECT_EQ(iap.ProcessPurchase("gem_pack_1"), PurchaseProcessingResult::Complete);
    ExpectDone(bought, true);

    // Can be pending because completing Gem1 freed the slot. Its failure ends the task with false,
    // not with an exception, which ExpectDone would reject.
    const auto failed = iap.Purchase(IapItem::NoAds);
    EXPECT_FALSE(failed.IsCompleted());
    iap.OnPurchaseFailed("no_ads", "UserCancelled");
    ExpectDone(failed, false);

    // Outcomes with nothing pending are acknowledged and otherwise ignored.
    EXPECT_EQ(iap.ProcessPurchase("gem_pack_5"), PurchaseProcessingResult::Complete);
    iap.OnPurchaseFailed("gem_pack_5", "Unknown");
    EXPECT_FALSE(store->NoAds());
}

TEST_F(IapManagerTest, AServiceMayAnswerFromInsideThePurchaseRequest) {
    Connect();
    // The answer arrives while Purchase is still running, so the manager has to record the pending
    // purchase before it calls the controller. Recorded afterwards, the answer would find nothing
    // pending and the task would never finish.
    controller->answerAtOnce = [this](std::string_view id) { iap.ProcessPurchase(id); };
    ExpectDone(iap.Purchase(IapItem::Gem4), true);
    controller->answerAtOnce = [this](std::string_view id) { iap.OnPurchaseFailed(id, "PaymentDeclined"); };
    ExpectDone(iap.Purchase(IapItem::Gem4), false);
}

TEST_F(IapManagerTest, AFailedConnectionIsLoggedWithItsReason) {
    platform::ScopedLogCapture log;
    iap.OnInitializeFailed("PurchasingUnavailable");
    EXPECT_THAT(log.sink().texts("debug"),
                ElementsAre("DefaultStoreManager.OnInitializeFailed: error = PurchasingUnavailable"));
    ExpectDone(iap.Purchase(IapItem::Gem1), false);
}

}  // namespace
}  // namespace game
