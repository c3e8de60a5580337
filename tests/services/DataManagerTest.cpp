#include "services/DefaultDataManager.h"

#include <cstdlib>
#include <memory>

#include <gtest/gtest.h>

#include "services/LocalDataStorage.h"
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
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(Preferences::Shared().file(), std::filesystem::path(dir) / "prefs.sqlite3");
}

TEST_F(DataManagerTest, AFirstStartReadsEveryCallersDefault) {
    for (const char* key : {"store_manager", "level_manager", "upgrade_manager", "booster_manager"}) {
        EXPECT_EQ(data.GetString(key, "{}"), "{}") << key;
    }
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

TEST_F(DataManagerTest, InitializeFinishesAtOnceWithTrue) {
    auto task = data.Initialize();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
}

}  // namespace
}  // namespace game
