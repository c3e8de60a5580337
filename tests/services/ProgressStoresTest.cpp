/*
 * Tests how the coin, level, upgrade and booster stores load, save and recover their JSON records.
 * A Stores bundle stands for one run of the game, and building a second one over the same data
 * manager plays a restart. The shared storage records each write in order, so tests can demand the
 * exact key and text, or no write at all. Damaged records must be copied aside and reported once,
 * with the original left in place until a change replaces it.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/DefaultBoosterStoreManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/DefaultStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "platform/log/Log.h"
#include "support/StoreTestSupport.h"

namespace game {
namespace {

using engine::BoosterType;
using engine::EntityType;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// The four stores over one storage, as start-up makes them.
struct Stores {
    // The stores share one data manager, and so one storage, but each has its own key. Only the
    // coin store also takes the configuration, from which it reads a new player's coins and gems.
    explicit Stores(const std::shared_ptr<DataManager>& data, const std::shared_ptr<ConfigManager>& config)
        : store(std::make_shared<DefaultStoreManager>(data, config)),
          level(std::make_shared<DefaultLevelStoreManager>(data)),
          upgrade(std::make_shared<DefaultUpgradeManager>(data)),
          booster(std::make_shared<DefaultBoosterStoreManager>(data)) {}

    void StartAll() {
        storetest::Start(*store);
        storetest::Start(*level);
        storetest::Start(*upgrade);
        storetest::Start(*booster);
    }

    std::shared_ptr<DefaultStoreManager> store;
    std::shared_ptr<DefaultLevelStoreManager> level;
    std::shared_ptr<DefaultUpgradeManager> upgrade;
    std::shared_ptr<DefaultBoosterStoreManager> booster;
};

class ProgressStoresTest : public storetest::StoreTest {
protected:
    // Expects every store to hold a new player's values.
    static void ExpectNewPlayer(const Stores& s) {
        // 5000 coins and no gems come from the default configuration; a test that changes
        // "general_config" first cannot use this check.
        EXPECT_EQ(s.store->Coins(), 5000);
        EXPECT_EQ(s.store->Gems(), 0);
        EXPECT_EQ(s.store->BonusDamage(), 0);
        EXPECT_FALSE(s.store->NoAds());
        EXPECT_FALSE(s.store->IsHadRating());
        EXPECT_EQ(s.level->GetLastLevel(), 1);
        EXPECT_FALSE(s.level->HadWiner());
        EXPECT_THAT(s.upgrade->GetSkills(), IsEmpty());
        EXPECT_THAT(s.booster->GetBoosters(), IsEmpty());
    }
};

TEST_F(ProgressStoresTest, AFirstStartHasNewPlayerValuesAndWritesNothing) {
    Stores stores(data, config);
    stores.StartAll();
    ExpectNewPlayer(stores);
    EXPECT_THAT(storage->writes, IsEmpty());

    // The new-player values come from "general_config", not from constants.
    config->SetDefaultString(ConfigKey::GeneralConfig, R"({"begin_coins": 250, "begin_gems": 12})");
    // Counts as a new player although other stores have already run, because they wrote no record.
    DefaultStoreManager rich(data, config);
    storetest::Start(rich);
    EXPECT_EQ(rich.Coins(), 250);
    EXPECT_EQ(rich.Gems(), 12);
    EXPECT_THAT(storage->writes, IsEmpty());
}

TEST_F(ProgressStoresTest, EachChangeWritesTheWholeRecordInItsExactForm) {
    Stores stores(data, config);
    stores.StartAll();
    struct Case {
        const char* change;
        std::function<void()> apply;
        const char* key;
        const char* text;
    };
    // The cases build on each other and must keep their order: the 4900 coins of the first appear
    // in the records of the next two. Miner is written before Sword although it was upgraded
    // later, so the text does not follow the order of changes. A booster that is used up stays in
    // the record with a count of 0.
    const std::vector<Case> cases = {
        {"coins", [&] { stores.store->SetCoins(4900); }, "store_manager",
         R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":false,"IsHadRating":false})"},
        {"flags", [&] { stores.store->SetNoAds(true); }, "store_manager",
         R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":true,"IsHadRating":false})"},
        {"negative bonus", [&] { stores.store->SetBonusDamage(-3); }, "store_manager",
         R"({"Coins":4900,"Gems":0,"BonusDamage":-3,"NoAds":true,"IsHadRating":false})"},
        {"won level", [&] { stores.level->FinishLevel(1); }, "level_manager", R"({"LastLevel":2})"},
        {"upgrade", [&] { stores.upgrade->UpgradeSkill(EntityType::Sword, 2); }, "upgrade_manager",
         R"({"SkillList":{"Sword":[0,0,1,0]}})"},
        {"second kind", [&] { stores.upgrade->UpgradeSkill(EntityType::Miner, 0); }, "upgrade_manager",
         R"({"SkillList":{"Miner":[1,0,0,0],"Sword":[0,0,1,0]}})"},
        {"booster", [&] { stores.booster->AddBooster(BoosterType::MinerHarder); }, "booster_manager",
         R"({"BoosterList":{"MinerHarder":1}})"},
        {"booster taken", [&] { stores.booster->TakeBooster(BoosterType::MinerHarder); }, "booster_manager",
         R"({"BoosterList":{"MinerHarder":0}})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        // Cleared per case, so the matcher proves that one change makes exactly one write, to that
        // store's key alone.
        storage->writes.clear();
        c.apply();
        EXPECT_THAT(storage->writes, ElementsAre(std::pair<std::string, std::string>(c.key, c.text)));
    }

    // A restart reads back exactly what was written.
    stores.upgrade->UpgradeSkill(EntityType::Giant, 3);
    stores.booster->AddBooster(BoosterType::Griffon);
    Stores again(data, config);
    again.StartAll();
    EXPECT_EQ(again.store->Coins(), 4900);
    EXPECT_EQ(again.store->BonusDamage(), -3);
    EXPECT_TRUE(again.store->NoAds());
    EXPECT_EQ(again.level->GetLastLevel(), 2);
    // Compared with the live stores, so entries with zero counts must survive the restart as well.
    EXPECT_EQ(again.upgrade->GetSkills(), stores.upgrade->GetSkills());
    EXPECT_EQ(again.booster->GetBoosters(), stores.booster->GetBoosters());
    EXPECT_EQ(again.booster->GetBoosterValue(BoosterType::Griffon), 1);
}

// Counts read back with the whole range their 32-bit fields hold: a record that a store ever
// wrote must not turn unreadable.
TEST_F(ProgressStoresTest, CountsAtTheLimitsOfTheirTypeReadBack) {
    // Planted as text because the point is the reader: its range check must accept both ends of
    // the 32-bit range.
    storage->texts["store_manager"] =
        R"({"Coins":2147483647,"Gems":-2147483648,"BonusDamage":-2147483648,"NoAds":true,"IsHadRating":true})";
    platform::ScopedLogCapture log;
    Stores stores(data, config);
    stores.StartAll();
    EXPECT_EQ(stores.store->Coins(), 2147483647);
    // The lowest value is written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_EQ(stores.store->Gems(), -2147483647 - 1);
    EXPECT_EQ(stores.store->BonusDamage(), -2147483647 - 1);
    EXPECT_TRUE(stores.store->IsHadRating());
    EXPECT_THAT(log.sink().texts("error"), IsEmpty());
}

TEST_F(ProgressStoresTest, InitializeLoadsOnceAndReturnsTheSameTask) {
    DefaultLevelStoreManager level(data);
    const auto first = level.Initialize();
    // Planted after the first load. A store that read again on the second call would report level
    // 9.
    storage->texts["level_manager"] = R"({"LastLevel":9})";
    const auto second = level.Initialize();
    EXPECT_EQ(first.state(), second.state());
    EXPECT_EQ(level.GetLastLevel(), 1) << "the record was loaded a second time";
}

// A damaged save must not keep the game from starting: the store goes on as a new player,
// keeps the text under "<key>.unreadable" and says so in the error log.
const std::string kHugeCoins = "{\"Coins\":" + std::string(180, '9') + "}";
// The brackets are balanced, so depth is the only thing wrong here. The prefix takes 13 columns,
// which makes column 77 the 64th bracket; with the outer object that is depth 65, and the reader
// must give up there and not follow the rest.
const std::string kDeepLevel = "{\"LastLevel\":" + std::string(200000, '[') + std::string(200000, ']') + "}";

TEST_F(ProgressStoresTest, AnUnreadableRecordIsKeptAsideAndTheStoreStartsAsANewPlayer) {
    struct Case {
        const char* key;
        const char* text;
        const char* reason;
    };
    // The cases cover broken syntax, missing members, wrong types, values out of range and unknown
    // names. Columns count from 1 and point at the value, even for an unknown name: Knight is
    // reported at column 24, where its array begins, not at column 15. The value 4294967296 is
    // included because cutting it to 32 bits would turn it into 0.
    const std::vector<Case> cases = {
        {"store_manager", R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":fals)", "line 1"},
        {"store_manager", "", "not valid JSON"},
        {"store_manager", R"({"Coins":"4900","Gems":0,"BonusDamage":0,"NoAds":false,"IsHadRating":false})",
         "Saved record \"store_manager\": Coins is not a 32-bit integer (line 1, column 10)"},
        {"store_manager", R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":false})", "the document has no member \"IsHadRating\" (line 1, column 1)"},
        {"store_manager", R"({"Coins":4900,"Gems":0,"BonusDamage":0,"NoAds":0,"IsHadRating":false})",
         "NoAds is not true or false (line 1, column 48)"},
        {"store_manager", "null", "the document is not a JSON object (line 1, column 1)"},
        {"level_manager", "{\"LastLevel\":\n7,}", "line 2"},
        {"level_manager", R"({"LastLevel":0})", "LastLevel is 0, outside 1 to 120 (line 1, column 14)"},
        {"level_manager", R"({"LastLevel":121})", "outside 1 to 120"},
        {"level_manager", R"({"LastLevel":4294967296})", "LastLevel is not a 32-bit integer (line 1, column 14)"},
        {"upgrade_manager", R"({"SkillList":{"Sword":[0,1,2]}})", "SkillList.Sword is not an array of four integers (line 1, column 23)"},
        {"upgrade_manager", R"({"SkillList":{"Sword":[0,1,2,"3"]}})", "SkillList.Sword[3] is not a 32-bit integer (line 1, column 30)"},
        {"upgrade_manager", R"({"SkillList":{"Knight":[0,0,0,0]}})", "SkillList.Knight is not a unit kind (line 1, column 24)"},
        {"upgrade_manager", R"({"SkillList":null})", "SkillList is not a JSON object (line 1, column 14)"},
        {"booster_manager", R"({"BoosterList":{"MinerHarder":1.5}})", "BoosterList.MinerHarder is not a 32-bit integer (line 1, column 31)"},
        {"booster_manager", R"({"BoosterList":{"Rocket":1}})", "BoosterList.Rocket is not a booster (line 1, column 26)"},
        {"booster_manager", R"([{"BoosterList":{}}])", "not a JSON object"},
        // A save that crashed every start before: a number too long for the reader's own conversion,
        // and nesting deeper than its stack.
        {"store_manager", kHugeCoins.c_str(), "Saved record \"store_manager\" is not valid JSON at line 1, column 10: the number 9"},
        {"level_manager", kDeepLevel.c_str(), "Saved record \"level_manager\" is not valid JSON at line 1, column 77: objects and arrays nest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " <- " + c.text);
        // Removes the backup and the record of the previous case, so that a single damaged record
        // is present.
        storage->texts.clear();
        storage->writes.clear();
        storage->texts[c.key] = c.text;
        // Must exist before the stores start, since the error is logged while they load.
        platform::ScopedLogCapture log;

        Stores stores(data, config);
        stores.StartAll();
        // All four stores are checked: the damaged one falls back to its defaults, and the others
        // must start normally beside it.
        ExpectNewPlayer(stores);

        const std::string backup = std::string(c.key) + ".unreadable";
        // The only write is the backup, and it holds the damaged text unchanged.
        EXPECT_THAT(storage->writes, ElementsAre(std::pair<std::string, std::string>(backup, c.text)));
        EXPECT_EQ(storage->texts.at(c.key), c.text) << "the record itself is written only by a change";
        const auto errors = log.sink().texts("error");
        ASSERT_THAT(errors, SizeIs(1));
        // The names are searched for with their quotes. The key is the beginning of the backup's
        // name, so without them a message naming just the backup would satisfy both checks.
        EXPECT_THAT(errors[0], AllOf(HasSubstr('"' + std::string(c.key) + '"'), HasSubstr('"' + backup + '"'),
                                     HasSubstr(c.reason)));
    }
}

// A value of another kind reads as the default "{}", which must not pass for a new player.
TEST_F(ProgressStoresTest, ARecordHoldingANumberIsKeptAsideAsText) {
    for (const char* key : {"store_manager", "level_manager", "upgrade_manager", "booster_manager"}) {
        SCOPED_TRACE(key);
        storage->texts.clear();
        // Texts and integers are kept in separate maps, and both must be emptied. A number left
        // from the previous key would cause a second error and a second backup.
        storage->ints.clear();
        storage->writes.clear();
        storage->ints[key] = 42;
        platform::ScopedLogCapture log;

        Stores stores(data, config);
        stores.StartAll();
        ExpectNewPlayer(stores);

        const std::string backup = std::string(key) + ".unreadable";
        // The backup is stored as text, "42", while the record itself keeps its integer.
        EXPECT_THAT(storage->writes, ElementsAre(std::pair<std::string, std::string>(backup, "42")));
        EXPECT_EQ(storage->ints.at(key), 42);
        const auto errors = log.sink().texts("error");
        ASSERT_THAT(errors, SizeIs(1));
        EXPECT_THAT(errors[0], AllOf(HasSubstr('"' + std::string(key) + '"'), HasSubstr('"' + backup + '"'),
                                     HasSubstr("an integer")));
    }
}

// Follows a damaged record through the first change and a restart. The change starts from an empty
// list, so the half-written Sword entry is not carried over, and the backup stays after the good
// record is saved.
TEST_F(ProgressStoresTest, TheFirstChangeAfterAnUnreadableRecordWritesAGoodOne) {
    storage->texts["upgrade_manager"] = "{\"SkillList\":{\"Sword\":[0,0,";
    platform::ScopedLogCapture log;
    DefaultUpgradeManager upgrade(data);
    storetest::Start(upgrade);
    upgrade.UpgradeSkill(EntityType::Archer, 1);
    EXPECT_EQ(storage->texts.at("upgrade_manager"), R"({"SkillList":{"Archer":[0,1,0,0]}})");
    EXPECT_EQ(storage->texts.at("upgrade_manager.unreadable"), "{\"SkillList\":{\"Sword\":[0,0,");

    DefaultUpgradeManager restarted(data);
    storetest::Start(restarted);
    EXPECT_EQ(restarted.GetTotalSkill(EntityType::Archer), 1);
    // The capture covers both starts, so the single error must be the one from the first.
    EXPECT_THAT(log.sink().texts("error"), SizeIs(1)) << "the good record was reported as unreadable";
}

}  // namespace
}  // namespace game
