/*
 * Tests the store of the player's level progress, the timing of a battle and the coins a win pays.
 * StoreAt plants a saved record, starts a store on a clock the test moves by hand and forgets
 * earlier writes, so what is recorded afterwards comes from the test's own calls. A last test
 * checks the real clock against the system time.
 */
#include "services/DefaultLevelStoreManager.h"

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "support/StoreTestSupport.h"

namespace game {
namespace {

using ::testing::IsEmpty;

class LevelStoreTest : public storetest::StoreTest {
protected:
    // A store that starts from a saved last level, on a clock the test sets.
    DefaultLevelStoreManager& StoreAt(std::int32_t lastLevel) {
        // Level 1 is what a store without a record starts with, so nothing is planted for it. An
        // earlier record is not removed, which is why cases with level 1 come first in their
        // lists.
        if (lastLevel != 1) storage->texts["level_manager"] = fmt::format("{{\"LastLevel\":{}}}", lastLevel);
        // The clock reads the member at the time of the call, so a test can change it while the
        // store runs. Replacing the store invalidates references from earlier StoreAt calls.
        level = std::make_unique<DefaultLevelStoreManager>(data, [this] { return now; });
        storetest::Start(*level);
        storage->writes.clear();
        return *level;
    }

    std::int32_t now = 0;
    std::unique_ptr<DefaultLevelStoreManager> level;
};

TEST_F(LevelStoreTest, FinishingALevelRaisesTheLastLevelUpTo120) {
    struct Case {
        std::int32_t lastLevel;
        std::int32_t finished;
        std::int32_t expected;
        bool saved;
    };
    // Winning level n unlocks n + 1, capped at 120 and never below the level already reached.
    // Winning 6 at level 7 changes nothing and writes nothing, while winning 120 at 120 writes the
    // same value again. The largest int must give 120 too, where adding one first would overflow.
    const std::vector<Case> cases = {
        {1, 1, 2, true},     {5, 5, 6, true},     {7, 3, 7, false},  {7, 6, 7, false},
        {119, 119, 120, true}, {120, 120, 120, true}, {5, 500, 120, true}, {3, 2147483647, 120, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("last level {}, finished {}", c.lastLevel, c.finished));
        DefaultLevelStoreManager& store = StoreAt(c.lastLevel);
        store.FinishLevel(c.finished);
        EXPECT_TRUE(store.HadWiner());
        EXPECT_EQ(store.GetLastLevel(), c.expected);
        EXPECT_EQ(storage->writes.empty(), !c.saved);
        if (c.saved) {
            EXPECT_EQ(storage->texts.at("level_manager"), fmt::format("{{\"LastLevel\":{}}}", c.expected));
        }
    }
}

TEST_F(LevelStoreTest, TheBackgroundRepeatsEverySixLevels) {
    // The index runs from 1 to 6: level 44 gives (44 - 1) % 6 + 1 = 2.
    const std::vector<std::pair<std::int32_t, std::int32_t>> cases = {
        {1, 1}, {6, 6}, {7, 1}, {12, 6}, {13, 1}, {44, 2}, {120, 6}};
    for (const auto& [lastLevel, background] : cases) {
        EXPECT_EQ(StoreAt(lastLevel).GetBackgroundIndex(), background) << "level " << lastLevel;
    }
}

TEST_F(LevelStoreTest, AWinPaysTheRewardAndABonusForAQuickBattle) {
    DefaultLevelStoreManager& store = StoreAt(4);
    EXPECT_EQ(store.GetBonusCoins(false), 0);
    EXPECT_EQ(store.GetBonusCoins(true), 1400) << "no battle timed: 0 seconds";

    // Both limits are tested on each side: under 5 seconds pays 1400, 5 to 9 pays 1200, and from
    // 10 on just the reward of 1000 remains.
    const std::vector<std::pair<std::int32_t, std::int32_t>> durations = {
        {4, 1400}, {5, 1200}, {9, 1200}, {10, 1000}, {600, 1000}};
    for (const auto& [seconds, coins] : durations) {
        now = 1000;
        store.StartGame();
        now += seconds;
        store.EndGame();
        EXPECT_EQ(store.TimeEnd() - store.TimeBegin(), seconds);
        EXPECT_EQ(store.GetBonusCoins(true), coins) << seconds << " s";
        EXPECT_EQ(store.GetBonusCoins(false), 0);
    }
    EXPECT_THAT(storage->writes, IsEmpty()) << "paying is the caller's job";
}

TEST_F(LevelStoreTest, StartingABattleForgetsTheLastWin) {
    DefaultLevelStoreManager& store = StoreAt(2);
    store.FinishLevel(2);
    ASSERT_TRUE(store.HadWiner());
    now = 77;
    store.StartGame();
    EXPECT_FALSE(store.HadWiner());
    EXPECT_EQ(store.TimeBegin(), 77);
}

TEST_F(LevelStoreTest, TheCostIsReadFromTheConfigurationOnEveryCall) {
    DefaultLevelStoreManager& store = StoreAt(1);
    EXPECT_EQ(store.GetLevelCost(), 100);
    // Changed after the store has started, so values cached at start-up would fail. With no battle
    // timed the fastest bonus applies: 10 + 4 = 14.
    config->SetDefaultString(ConfigKey::GeneralConfig, R"({"play_cost": 250, "win_rewarded": 10,
        "win_bonus_min_10": 2, "win_bonus_min_5": 4})");
    EXPECT_EQ(store.GetLevelCost(), 250);
    EXPECT_EQ(store.GetBonusCoins(true), 14);
}

TEST(EpochTest, CountsSecondsSince2000InLocalTime) {
    const std::int32_t seconds = Epoch::CurrentSeconds();
    // 1 January 2024 is 8766 days after 1 January 2000; the clock of this machine is later.
    EXPECT_GT(seconds, 8766 * 86400);
    // Local time is UTC shifted by less than a day.
    const std::int64_t utc = static_cast<std::int64_t>(std::time(nullptr)) - 946684800;
    // The subtraction is done in 64 bits. A day is a generous bound, as time zones differ from UTC
    // by 14 hours at most.
    EXPECT_LT(std::abs(seconds - utc), 86400);
}

}  // namespace
}  // namespace game
