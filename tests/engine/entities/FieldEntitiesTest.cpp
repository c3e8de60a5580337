/*
 * Builds a mine, a tower and a statue from JSON templates to check that the written values reach
 * the components and that bad values are reported, and then follows a miner's health through
 * repeated hits.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/behavior/MiningTestSupport.h"
#include "engine/entities/ArcherTower.h"
#include "engine/entities/Statue.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

namespace engine::fieldtest {
namespace {

class FieldEntitiesTest : public FieldTest {
protected:
    FieldEntitiesTest() { UseTemplates(); }

    // The second argument to Parse is the name the template goes by in error messages; the
    // wrong-value test below looks for it.
    platform::GameObject& Build(const std::string& json) {
        return *platform::Instantiate(*platform::Prefab::Parse(json, "test.json"), &view->transform());
    }
};

TEST_F(FieldEntitiesTest, TemplatesSetTheEditorValues) {
    platform::GameObject& object = Build(R"({"name": "Mine",
        "components": [{"type": "Updater"}, {"type": "Mine", "maxGold": 40, "maxMiner": 2, "gold": "Heap"}],
        "children": [{"name": "Heap", "scale": [0.1, 0.1, 0.1]}]})");
    Mine& mine = *object.GetComponent<Mine>();
    EXPECT_EQ(mine.Type(), EntityType::Mine);
    EXPECT_EQ(mine.GetCurrentGold(), 40);
    EXPECT_EQ(mine.MaxMiner(), 2);
    ASSERT_TRUE(world.AddEntity(mine));
    // The heap is written at scale 0.1 and has grown to 1 after joining the world, because the
    // mine holds 40 of its 40 gold.
    EXPECT_FLOAT_EQ(mine.Gold()->localScale().x, 1.0f) << "a full mine shows its whole heap";

    platform::GameObject& tower = Build(R"({"name": "Tower", "components": [{"type": "ArcherTower", "isWait": false}]})");
    EXPECT_FALSE(tower.GetComponent<ArcherTower>()->IsWait());
    platform::GameObject& statue = Build(R"({"name": "Statue",
        "components": [{"type": "Updater"}, {"type": "Statue", "addGoldText": "Prefabs/Entities/Arrow", "sunBeam": "Beam"}],
        "children": [{"name": "Beam", "components": [{"type": "ParticleSystem"}]}]})");
    statue.GetComponent<Statue>()->ShowSunBeam();
    EXPECT_TRUE(statue.GetComponent<Statue>()->SunBeam()->isPlaying());
    // The template gives this as a path, so a non-null result shows that the path was resolved.
    EXPECT_NE(statue.GetComponent<Statue>()->AddGoldText(), nullptr);
}

TEST_F(FieldEntitiesTest, AWrongValueNamesTheFileAndTheField) {
    try {
        Build(R"({"name": "Mine", "components": [{"type": "Mine", "maxGold": "lots"}]})");
        FAIL() << "a text was taken for a number";
    } catch (const platform::TemplateError& error) {
        // Both parts are searched for separately, so the wording around them may change freely.
        const std::string message = error.what();
        EXPECT_NE(message.find("test.json"), std::string::npos) << message;
        EXPECT_NE(message.find("maxGold"), std::string::npos) << message;
    }
}

TEST_F(FieldEntitiesTest, AMinerTakesHitsIntoItsHealthAndDiesOnce) {
    Miner& miner = SpawnMiner("Miner");
    Miner& enemy = SpawnMiner("Enemy", FactionType::Enemy, {2.0f, 0.0f, 0.0f});
    DamageReceiver& receiver = Get<DamageReceiver>(miner);
    // The miner starts with 50 health: the first hit of 30 leaves 20, the second is more than what
    // is left and kills, and the third strikes a miner who is already dead and must change
    // nothing.
    receiver.TakeDamage(&enemy, 30.0f);
    EXPECT_FLOAT_EQ(miner.GetHealth()->Value(), 20.0f);
    EXPECT_TRUE(miner.IsAlive());
    receiver.TakeDamage(&enemy, 30.0f);
    EXPECT_FALSE(miner.IsAlive());
    receiver.TakeDamage(&enemy, 30.0f);
    EXPECT_FALSE(miner.IsAlive());
}

}  // namespace
}  // namespace engine::fieldtest
