/*
 * Tests how saved values travel from DefaultDataManager through LocalDataStorage into the shared
 * Preferences, which live in an SQLite file. That store is common to all the tests, so the fixture
 * empties it before each one. One test changes the file through SQLite directly to see how
 * DefaultLevelStoreManager copes with a record that is no longer text.
 */
#include "services/DefaultDataManager.h"

#include <cstdlib>
#include <memory>
#include <string>

#include <gmock/gmock.h>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "services/DefaultLevelStoreManager.h"
#include "services/LocalDataStorage.h"
#include "platform/log/Log.h"
#include "platform/storage/Preferences.h"

namespace game {
namespace {

using platform::Preferences;

class DataManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Preferences::Shared().DeleteAll(); }

    DefaultDataManager data{std::make_unique<LocalDataStorage>()};
};

TEST_F(DataManagerTest, PreferencesLiveInTheTestDataFolder) {
    const char* dir = std::getenv("WONDERWAR_DATA_DIR");
    // getenv returns null for an unset variable, and building a path from null is undefined, so
    // the test has to stop here.
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(Preferences::Shared().file(), std::filesystem::path(dir) / "prefs.sqlite3");
}

TEST_F(DataManagerTest, AFirstStartReadsEveryCallersDefault) {
    for (const char* key : {"store_manager", "level_manager", "upgrade_manager", "booster_manager"}) {
        EXPECT_EQ(data.GetString(key, "{}"), "{}") << key;
    }
    // The default is 1 rather than 0, so a missing key that was read as plain zero would be
    // noticed.
    EXPECT_EQ(data.GetInt("music_enabled", 1), 1);
    EXPECT_EQ(data.GetInt("sound_enabled", 1), 1);
    EXPECT_EQ(data.GetFloat("volume", 0.75f), 0.75f);
}

TEST_F(DataManagerTest, WritesGoStraightToThePreferences) {
    data.SetString("store_manager", R"({"Coins":5000,"Gems":0,"BonusDamage":0,"NoAds":false,"IsHadRating":false})");
    data.SetString("store_manager", R"({"Coins":4900})");
    data.SetInt("music_enabled", 0);
    data.SetFloat("volume", 0.3f);

    // A second manager over its own storage sees the writes: nothing is held back in a cache.
    DefaultDataManager other(std::make_unique<LocalDataStorage>());
    EXPECT_EQ(other.GetString("store_manager", "{}"), R"({"Coins":4900})");
    EXPECT_EQ(other.GetInt("music_enabled", 1), 0);
    EXPECT_EQ(other.GetFloat("volume", 1.0f), 0.3f);
    EXPECT_EQ(Preferences::Shared().GetString("store_manager", "{}"), R"({"Coins":4900})");
}

// The values a hand edit of the file leaves in place of the level record's JSON text.
TEST_F(DataManagerTest, ARecordOfAnotherSqlKindIsKeptAsideNotTakenForANewPlayer) {
    struct Case {
        const char* value;
        const char* kept;
        const char* kind;
    };
    // The values are SQL literals: x'7b7d' is a blob of the two bytes for the braces, which is why
    // {} is expected as the kept text.
    const Case cases[] = {{"42", "42", "an integer"}, {"2.5", "2.5", "a float"}, {"x'7b7d'", "{}", "a blob"}};
    auto shared = std::make_shared<DefaultDataManager>(std::make_unique<LocalDataStorage>());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Clears the copy kept by the previous round, which could otherwise satisfy the check for
        // this one.
        Preferences::Shared().DeleteAll();
        // The row has to exist first, because UPDATE changes nothing when no key matches.
        shared->SetString("level_manager", R"({"LastLevel":12})");
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(Preferences::Shared().file().c_str(), &db), SQLITE_OK);
        // The value is spliced in without quotes so that SQLite sees a number or a blob; quoted,
        // it would be text again.
        const std::string update = std::string("UPDATE preferences SET value = ") + c.value + " WHERE key = 'level_manager'";
        EXPECT_EQ(sqlite3_exec(db, update.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        // Capturing starts only now, so the count below covers just the loading of the record.
        platform::ScopedLogCapture log;
        DefaultLevelStoreManager level(shared);
        ASSERT_TRUE(level.Initialize().IsCompletedSuccessfully());
        // Level 12 was overwritten, so the manager starts from 1, while the odd value survives
        // under the second key.
        EXPECT_EQ(level.GetLastLevel(), 1);
        EXPECT_EQ(shared->GetString("level_manager.unreadable", ""), c.kept);
        const auto errors = log.sink().texts("error");
        // Stops the test unless there is exactly one error, since the next check indexes the first
        // entry.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], ::testing::AllOf(::testing::HasSubstr("\"level_manager\""),
                                                ::testing::HasSubstr("\"level_manager.unreadable\""),
                                                ::testing::HasSubstr(c.kind)));
    }
}

TEST_F(DataManagerTest, InitializeFinishesAtOnceWithTrue) {
    auto task = data.Initialize();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace game
