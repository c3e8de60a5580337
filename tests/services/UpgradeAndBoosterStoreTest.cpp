/*
 * Checks how skill upgrades and booster counts change and how they are saved as JSON text. The
 * fixture starts both managers over the data manager and in-memory storage that StoreTest
 * supplies. Each test then calls a manager and compares its getters with the text or the list of
 * writes in that storage. The last test plants saved text first and starts managers of its own to
 * load it.
 */
#include <stdexcept>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/DefaultBoosterStoreManager.h"
#include "services/DefaultUpgradeManager.h"
#include "support/StoreTestSupport.h"

namespace game {
namespace {

using engine::BoosterType;
using engine::EntityType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class UpgradeAndBoosterStoreTest : public storetest::StoreTest {
protected:
    void SetUp() override {
        StoreTest::SetUp();
        // StoreTest::SetUp clears the service locator and registers the configuration, so it has
        // to run before either manager is initialised.
        storetest::Start(upgrade);
        storetest::Start(booster);
    }

    // Both managers take `data`, which the base constructor has already filled by the time these
    // members are built.
    DefaultUpgradeManager upgrade{data};
    DefaultBoosterStoreManager booster{data};
};

TEST_F(UpgradeAndBoosterStoreTest, UpgradesCountPerKindAndIndex) {
    upgrade.UpgradeSkill(EntityType::Sword, 2);
    EXPECT_THAT(upgrade.GetSkills(), ElementsAre(Pair(EntityType::Sword, UpgradeManager::SkillLevels{0, 0, 1, 0})));
    EXPECT_EQ(upgrade.GetTotalSkill(EntityType::Sword), 1);

    upgrade.UpgradeSkill(EntityType::Sword, 2);
    upgrade.UpgradeSkill(EntityType::Sword, 0);
    EXPECT_EQ(upgrade.GetTotalSkill(EntityType::Sword), 3);
    EXPECT_EQ(upgrade.GetTotalSkill(EntityType::Archer), 0);
    // Slot 2 was raised twice and slot 0 once, giving [1,0,2,0] and the total of 3.
    EXPECT_EQ(storage->texts.at("upgrade_manager"), R"({"SkillList":{"Sword":[1,0,2,0]}})");
}

TEST_F(UpgradeAndBoosterStoreTest, AnUpgradeIndexOutsideTheFourSlotsIsRefused) {
    for (std::int32_t index : {-1, 4}) {
        EXPECT_THROW(upgrade.UpgradeSkill(EntityType::Giant, index), std::out_of_range) << index;
    }
    EXPECT_THAT(upgrade.GetSkills(), IsEmpty());
    // `writes` grows with each text write, so an empty list shows that the refused index caused no
    // save.
    EXPECT_THAT(storage->writes, IsEmpty());
}

TEST_F(UpgradeAndBoosterStoreTest, BoostersAreAddedAndTakenOneAtATime) {
    EXPECT_EQ(booster.GetBoosterValue(BoosterType::RainArrow), 0);
    booster.AddBooster(BoosterType::RainArrow);
    booster.AddBooster(BoosterType::RainArrow);
    booster.AddBooster(BoosterType::Healer);
    booster.TakeBooster(BoosterType::RainArrow);
    EXPECT_EQ(booster.GetBoosterValue(BoosterType::RainArrow), 1);
    EXPECT_EQ(booster.GetBoosterValue(BoosterType::Healer), 1);
    // Healer was added last but is written first, so the text does not follow the order of the
    // calls.
    EXPECT_EQ(storage->texts.at("booster_manager"), R"({"BoosterList":{"Healer":1,"RainArrow":1}})");
}

TEST_F(UpgradeAndBoosterStoreTest, TakingABoosterNeverBoughtChangesNothing) {
    booster.TakeBooster(BoosterType::Griffon);
    EXPECT_THAT(booster.GetBoosters(), IsEmpty());
    EXPECT_THAT(storage->writes, IsEmpty());
}

TEST_F(UpgradeAndBoosterStoreTest, CountsStopAtTheLimitsOfTheirType) {
    storage->texts["booster_manager"] = R"({"BoosterList":{"Griffon":2147483647,"Healer":-2147483648}})";
    storage->texts["upgrade_manager"] = R"({"SkillList":{"Giant":[2147483647,2147483647,0,0]}})";
    // The fixture's managers were started before these texts were planted, so fresh ones are
    // needed to load them.
    DefaultBoosterStoreManager full(data);
    DefaultUpgradeManager maxed(data);
    storetest::Start(full);
    storetest::Start(maxed);
    full.AddBooster(BoosterType::Griffon);
    full.TakeBooster(BoosterType::Healer);
    maxed.UpgradeSkill(EntityType::Giant, 0);
    EXPECT_EQ(full.GetBoosterValue(BoosterType::Griffon), 2147483647);
    // 2147483648 does not fit a 32-bit int, so the lowest value is spelled as a subtraction.
    EXPECT_EQ(full.GetBoosterValue(BoosterType::Healer), -2147483647 - 1);
    // Two slots already hold the maximum, so the sum has to stop there too instead of overflowing.
    EXPECT_EQ(maxed.GetTotalSkill(EntityType::Giant), 2147483647);
}

}  // namespace
}  // namespace game
