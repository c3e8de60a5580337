/*
 * Tests the manager that keeps the player's coins, gems, bonus and flags and offers the shop
 * packages. A setter that changes a value saves the whole record to storage as one JSON text, and
 * coin and gem setters first notify the callbacks registered per dialog. Packages come from a shop
 * document read during initialisation, so tests of other documents change the config first and
 * then build a fresh manager. The last test runs the shipped shop document against the item
 * enumeration.
 */
#include "services/DefaultStoreManager.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/monetisation/IapItem.h"
#include "services/ConfigError.h"
#include "platform/resources/Resources.h"
#include "support/StoreTestSupport.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;
using ::testing::ThrowsMessage;

// Adds a started manager and a log of callback notices to the shared store fixture, which supplies
// data, config and storage.
class StoreManagerTest : public storetest::StoreTest {
protected:
    // The manager member is constructed before this runs but not yet initialised. The base part
    // goes first so that the manager starts on a prepared fixture.
    void SetUp() override {
        StoreTest::SetUp();
        storetest::Start(store);
    }

    // What the callbacks saw, with the saved text at the moment each was called.
    struct Notice {
        std::string who;
        std::int32_t value;
        // Reads "{}" when nothing has been saved yet, because that is the default passed to the
        // storage lookup.
        std::string savedThen;
    };
    // The returned callback writes to the fixture's notices, so it must not outlive the fixture.
    // The name is copied into it and tells several listeners apart.
    StoreManager::ChangeCallback Listener(std::string who) {
        return [this, who](std::int32_t value) {
            notices.push_back({who, value, storage->GetString("store_manager", "{}")});
        };
    }

    DefaultStoreManager store{data, config};
    std::vector<Notice> notices;
};

TEST_F(StoreManagerTest, CoinAndGemChangesNotifyTheirOwnCallbacksBeforeSaving) {
    store.SetOnCoinsChanged(StoreDialog::DialogCoins, Listener("coins counter"));
    store.SetOnCoinsChanged(StoreDialog::DialogUpgrade, Listener("upgrade counter"));
    store.SetOnGemChanged(StoreDialog::DialogGems, Listener("gems counter"));

    // The starting balance is 5000, so this is a real change and both coin listeners hear of it.
    store.SetCoins(4900);
    ASSERT_THAT(notices, SizeIs(2));
    for (const auto& notice : notices) {
        EXPECT_NE(notice.who, "gems counter");
        EXPECT_EQ(notice.value, 4900);
        EXPECT_EQ(notice.savedThen, "{}") << notice.who << " was called after the save";
    }
    // Two listeners were told, but the change is written once.
    EXPECT_THAT(storage->writes, SizeIs(1));

    notices.clear();
    store.SetGems(30);
    ASSERT_THAT(notices, SizeIs(1));
    EXPECT_EQ(notices[0].who, "gems counter");
    EXPECT_EQ(notices[0].value, 30);
    // At the time of the gem callback the storage still holds the record from the coin change:
    // Coins is already 4900 while Gems is the old 0, although the callback itself was given 30.
    EXPECT_EQ(notices[0].savedThen, R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":false,"IsHadRating":false})");
    EXPECT_EQ(store.Gems(), 30);
}

TEST_F(StoreManagerTest, WritingTheCurrentValueDoesNothing) {
    store.SetOnCoinsChanged(StoreDialog::DialogCoins, Listener("coins"));
    store.SetOnGemChanged(StoreDialog::DialogGems, Listener("gems"));
    // 5000 and 0 are the values a new player begins with here, so these calls compare equal and
    // must cause neither a notice nor a write.
    store.SetCoins(5000);
    store.SetGems(0);
    store.SetBonusDamage(0);
    store.SetNoAds(false);
    store.SetIsHadRating(false);
    EXPECT_THAT(notices, IsEmpty());
    EXPECT_THAT(storage->writes, IsEmpty());
}

TEST_F(StoreManagerTest, FlagAndBonusChangesSaveWithoutCallbacks) {
    store.SetOnCoinsChanged(StoreDialog::DialogCoins, Listener("coins"));
    store.SetOnGemChanged(StoreDialog::DialogGems, Listener("gems"));
    store.SetBonusDamage(15);
    store.SetIsHadRating(true);
    EXPECT_THAT(notices, IsEmpty());
    // One write per changed value; the second record still carries the bonus set by the first,
    // since the whole record is saved each time.
    EXPECT_THAT(storage->writes, SizeIs(2));
    EXPECT_EQ(storage->texts.at("store_manager"),
              R"({"Coins":5000,"Gems":0,"BonusDamage":15,"NoAds":false,"IsHadRating":true})");
}

TEST_F(StoreManagerTest, CallbacksAreReplacedAndRemovedPerDialog) {
    store.SetOnCoinsChanged(StoreDialog::DialogBooster, Listener("first"));
    // Same dialog as the line before, so this takes the slot instead of adding a second listener.
    store.SetOnCoinsChanged(StoreDialog::DialogBooster, Listener("second"));
    store.SetCoins(1);
    EXPECT_THAT(notices, ElementsAre(::testing::Field(&Notice::who, "second")));

    notices.clear();
    // Setting an empty callback has to act like a removal; a stored empty function would throw
    // when called on the next change.
    store.SetOnCoinsChanged(StoreDialog::DialogBooster, nullptr);
    store.SetOnGemChanged(StoreDialog::DialogGems, Listener("gems"));
    store.RemoveOnGemsChanged(StoreDialog::DialogGems);
    store.RemoveOnCoinsChanged(StoreDialog::DialogUpgrade);  // never registered
    store.SetCoins(2);
    store.SetGems(2);
    EXPECT_THAT(notices, IsEmpty());
}

TEST_F(StoreManagerTest, ACallbackMayCloseOtherCountersWhileBeingNotified) {
    // Whichever runs first removes every coin callback, its own included.
    for (StoreDialog dialog : {StoreDialog::DialogGems, StoreDialog::DialogCoins, StoreDialog::DialogBooster}) {
        // Removes callbacks, including the one being executed, while the manager is still in the
        // middle of notifying. The manager therefore cannot simply walk its live collection, where
        // the removal would invalidate its position.
        store.SetOnCoinsChanged(dialog, [this](std::int32_t value) {
            notices.push_back({"closer", value, {}});
            for (StoreDialog d : {StoreDialog::DialogGems, StoreDialog::DialogCoins, StoreDialog::DialogBooster}) {
                store.RemoveOnCoinsChanged(d);
            }
        });
    }
    store.SetCoins(10);
    // Three were registered but one ran: a removal made during the notification already applies to
    // the listeners not yet reached.
    EXPECT_THAT(notices, SizeIs(1));
    store.SetCoins(20);
    EXPECT_THAT(notices, SizeIs(1));
}

TEST_F(StoreManagerTest, InitializeStartsWithNoCallbacksAndRunsOnce) {
    DefaultStoreManager fresh(data, config);
    // Set before initialisation, which discards callbacks, so this one must not be heard later.
    fresh.SetOnCoinsChanged(StoreDialog::DialogCoins, Listener("registered too early"));
    const auto first = fresh.Initialize();
    fresh.SetOnCoinsChanged(StoreDialog::DialogCoins, Listener("registered"));
    // A second call must not reset the manager again. If it did, the callback set just above would
    // be lost and the coin change below would produce no notice.
    EXPECT_EQ(fresh.Initialize().state(), first.state());
    fresh.SetCoins(7);
    EXPECT_THAT(notices, ElementsAre(::testing::Field(&Notice::who, "registered")));
}

TEST_F(StoreManagerTest, PackagesComeFromTheirShopsInDisplayOrder) {
    // Indices count from zero, so 1 is the second element of the shop.
    EXPECT_EQ(store.GetGemsPackage(1).Package, "gem_pack_1");
    EXPECT_EQ(store.GetGemsPackage(1).Amount, 50);
    EXPECT_EQ(store.GetGemsPackage(0).Price, 0.0f) << "a gem package needs no price";
    EXPECT_EQ(store.GetCoinsPackage(1).Package, "coin_pack_1");
    EXPECT_EQ(store.GetCoinsPackage(1).Amount, 1500);
    EXPECT_EQ(store.GetCoinsPackage(1).Price, 12.0f);
    EXPECT_FLOAT_EQ(store.GetGemsPackage(1).Price, 0.99f) << "money prices keep their cents";

    // With index 1 valid, 2 is the first position past the end of the coins shop; a negative index
    // has to be refused in the same way.
    EXPECT_THAT([&] { store.GetCoinsPackage(2); }, ThrowsMessage<std::out_of_range>(HasSubstr("no package 2")));
    EXPECT_THROW(store.GetGemsPackage(-1), std::out_of_range);

    // A document without a gems shop does not itself count as an error. The gap is reported when a
    // gem package is asked for, and with a message different from that of a bad index.
    config->SetDefaultString(ConfigKey::IapConfig, R"({"shops": [{"type": "coins", "elements": []}]})");
    DefaultStoreManager coinsOnly(data, config);
    storetest::Start(coinsOnly);
    EXPECT_THAT([&] { coinsOnly.GetGemsPackage(0); }, ThrowsMessage<std::out_of_range>(HasSubstr("no gems shop")));
}

TEST_F(StoreManagerTest, ALaterShopOfTheSameTypeReplacesAnEarlierOne) {
    config->SetDefaultString(ConfigKey::IapConfig, R"({"shops": [
        {"type": "gems", "elements": [{"package": "old", "amount": 1}]},
        {"type": "gems", "elements": [{"package": "new", "amount": 2}]}]})");
    DefaultStoreManager replaced(data, config);
    storetest::Start(replaced);
    // Index 0 tells replacing from appending: had the two lists been joined, "old" would be found
    // here.
    EXPECT_EQ(replaced.GetGemsPackage(0).Package, "new");
}

TEST_F(StoreManagerTest, ABadShopDocumentFailsInitialisationNamingThePlace) {
    struct Case {
        const char* text;
        const char* mention;
    };
    // The expected texts give the path to the faulty element, such as shops[0].elements[0].price,
    // so that a mistake can be found in a long document. "Coins" with a capital is refused because
    // shop types are matched by exact case.
    const std::vector<Case> cases = {
        {R"({"shops": [{"type": "gem", "elements": []}]})", "shops[0].type is \"gem\""},
        {R"({"shops": [{"type": "Coins", "elements": []}]})", "shops[0].type"},
        {R"({"shops": [{"type": "coins", "elements": [{"package": "p", "amount": 1}]}]})",
         "shops[0].elements[0] has no member \"price\""},
        // Gems are paid whole: a cut 49.5 would charge 49 and a cut 0.5 nothing.
        {R"({"shops": [{"type": "coins", "elements": [{"package": "p", "amount": 1, "price": 49.5}]}]})",
         "shops[0].elements[0].price is 49.5; a price in gems is a whole number"},
        {R"({"shops": [{"type": "coins", "elements": [{"package": "p", "amount": 1, "price": 0.5}]}]})",
         "shops[0].elements[0].price is 0.5"},
        {R"({"shops": [{"type": "gems", "elements": [{"package": "p", "amount": 1.5}]}]})",
         "shops[0].elements[0].amount is not a 32-bit integer"},
        {R"({"shops": [{"type": "gems"}]})", "shops[0] has no member \"elements\""},
        {R"({"shop": []})", "no member \"shops\""},
        {R"({"shops": [)", "line 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        config->SetDefaultString(ConfigKey::IapConfig, c.text);
        // Built anew for each document, because a manager initialises once and would not read a
        // changed config again.
        DefaultStoreManager broken(data, config);
        // The error does not leave Initialize as an exception; it is held in the returned task and
        // thrown when the result is asked for.
        const auto task = broken.Initialize();
        ASSERT_TRUE(task.IsFaulted());
        EXPECT_THAT([&] { task.Result(); },
                    ThrowsMessage<ConfigError>(::testing::AllOf(HasSubstr("\"iap_config\""), HasSubstr(c.mention))));
    }

    // A new player's values need "general_config" as well.
    config->SetDefaultString(ConfigKey::IapConfig, storetest::kIapConfig);
    config->SetDefaultString(ConfigKey::GeneralConfig, R"({"begin_coins": 5000})");
    DefaultStoreManager noGems(data, config);
    EXPECT_THAT([&] { noGems.Initialize().Result(); }, ThrowsMessage<ConfigError>(HasSubstr("\"begin_gems\"")));
}

// Runs on the shipped shop document and not on the fixture's short one, so an edit to that
// document that breaks the link with IapItem is caught here.
TEST(ShippedShopsTest, EveryGemShopProductIsThePackageAtItsItemsIndex) {
    const platform::Resources resources;
    auto config = std::make_shared<NullConfigManager>();
    config->SetDefaultString(ConfigKey::GeneralConfig, ConfigDefaults::GeneralConfig);
    config->SetDefaultString(ConfigKey::IapConfig, resources.LoadText("Configs/iap_config"));
    auto data = std::make_shared<DefaultDataManager>(std::make_unique<storetest::MemoryStorage>());
    DefaultStoreManager store(data, config);
    storetest::Start(store);
    for (IapItem item : {IapItem::NoAds, IapItem::Gem1, IapItem::Gem2, IapItem::Gem3, IapItem::Gem4, IapItem::Gem5}) {
        // The enumerator's value serves directly as the index into the gems shop. Reordering
        // either side alone would hand out a different package from the one bought.
        const ElementShop& package = store.GetGemsPackage(static_cast<std::int32_t>(item));
        EXPECT_EQ(package.Package, *ProductIdOf(item));
        // Removing ads is sold through the gems shop too, but its amount is not required to be
        // positive.
        if (item != IapItem::NoAds) {
            EXPECT_GT(package.Amount, 0) << package.Package;
        }
    }
    // Checked apart from the loop, for its amount alone; no product id is compared for it.
    EXPECT_GT(store.GetGemsPackage(static_cast<std::int32_t>(IapItem::FreeGemAds)).Amount, 0);
    for (std::int32_t i = 1; i <= 5; ++i) EXPECT_GT(store.GetCoinsPackage(i).Price, 0.0f) << i;
}

}  // namespace
}  // namespace game
