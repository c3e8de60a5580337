/*
 * Checks the posts that DefaultPositionManager and TowerPositionManager give to units around a
 * base point. Adding or removing a unit works out the places anew and sends them through
 * MoveToDefensePosition, which PostedUnit records, so ExpectPost compares the latest post.
 * Soldiers stand in columns centred on the base height, with further columns and groups behind,
 * towards the side's own statue. Towers share a single x.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manager/DefaultPositionManager.h"
#include "engine/manager/TowerPositionManager.h"
#include "engine/world/Entity.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace engine {
namespace {

// A unit that remembers every post it is given.
class PostedUnit final : public Entity {
    ENGINE_ENTITY_CLASS(PostedUnit, Entity)

public:
    void MoveToDefensePosition(platform::Vector3 position) override { posts.push_back(position); }
    // Before the first post this gives a point far from the base, so a unit that was never placed
    // fails the comparison and the empty list is not read.
    platform::Vector3 Post() const { return posts.empty() ? platform::Vector3{-999.0f, -999.0f, -999.0f} : posts.back(); }
    std::vector<platform::Vector3> posts;
};

class Formation : public ::testing::Test {
protected:
    PostedUnit& Unit(EntityType type) {
        auto* unit = platform::GameObject::Create(std::string(ToString(type)))->AddComponent<PostedUnit>();
        // The type is set before the unit is handed to a manager, because it decides the group, or
        // that the unit is refused.
        unit->SetType(type);
        return *unit;
    }

    platform::Engine engine;
    // The depth of 5 differs from the 0 that ExpectPost wants, so a post that merely copies the
    // base's z is noticed.
    const platform::Vector3 base{10.0f, 2.0f, 5.0f};
};

void ExpectPost(const PostedUnit& unit, float x, float y) {
    EXPECT_FLOAT_EQ(unit.Post().x, x);
    EXPECT_FLOAT_EQ(unit.Post().y, y);
    EXPECT_FLOAT_EQ(unit.Post().z, 0.0f) << "posts lie on the field, depth is drawn from height";
}

TEST_F(Formation, FiveSwordsmenStandInAColumnOfFourAndOneBehind) {
    struct Case {
        FactionType side;
        float back;  // the direction of the own statue
    };
    for (const Case c : {Case{FactionType::Ally, -1.0f}, Case{FactionType::Enemy, +1.0f}}) {
        SCOPED_TRACE(std::string(ToString(c.side)));
        DefaultPositionManager formation(c.side, base);
        std::vector<PostedUnit*> swords;
        for (int i = 0; i < 5; ++i) {
            swords.push_back(&Unit(c.side == FactionType::Ally ? EntityType::Sword : EntityType::SwordEnemy));
            formation.AddNewSoldier(*swords.back());
        }
        // Places are 1 apart and centred on the base: four units span 3, so they run from 1.5
        // above to 1.5 below.
        const float heights[] = {1.5f, 0.5f, -0.5f, -1.5f};
        for (int i = 0; i < 4; ++i) ExpectPost(*swords[static_cast<size_t>(i)], base.x, base.y + heights[i]);
        // The fifth opens a column 1 further back and stands alone in it, so its height is that of
        // the base.
        ExpectPost(*swords[4], base.x + c.back, base.y);
        EXPECT_EQ(swords[0]->posts.size(), 5u) << "every addition gives every unit its place again";
    }
}

TEST_F(Formation, GroupsStandFrontToBackAndSortWithinTheMixedGroups) {
    DefaultPositionManager formation(FactionType::Ally, base);
    PostedUnit& sword = Unit(EntityType::Sword);
    PostedUnit& archer = Unit(EntityType::Archer);
    formation.AddNewSoldier(sword);
    formation.AddNewSoldier(archer);
    ExpectPost(sword, base.x, base.y);
    // The archer belongs to another group and starts a column of its own, although the swordsman's
    // still has room.
    ExpectPost(archer, base.x - 1.0f, base.y);

    PostedUnit& healer = Unit(EntityType::Healer);
    PostedUnit& wizard = Unit(EntityType::Wizard);
    PostedUnit& spear = Unit(EntityType::Spear);
    formation.AddNewSoldier(healer);
    formation.AddNewSoldier(wizard);
    formation.AddNewSoldier(spear);
    // Wizards take the front column, the wizard above the healer that came first.
    ExpectPost(wizard, base.x, base.y + 0.5f);
    ExpectPost(healer, base.x, base.y - 0.5f);
    // The spearman sorts before the swordsman in the column behind.
    ExpectPost(spear, base.x - 1.0f, base.y + 0.5f);
    // Two units in a column stand half a unit above and below the base.
    ExpectPost(sword, base.x - 1.0f, base.y - 0.5f);
    // The new group in front pushes the archer from 1 to 2 behind the base.
    ExpectPost(archer, base.x - 2.0f, base.y);

    // A group that has become empty takes up no column, so once both are gone the others each move
    // 1 forward.
    formation.RemoveSoldier(wizard);
    formation.RemoveSoldier(healer);
    ExpectPost(spear, base.x, base.y + 0.5f);
    ExpectPost(archer, base.x - 1.0f, base.y);
}

TEST_F(Formation, AUnitDestroyedWithoutLeavingTakesNoPlace) {
    DefaultPositionManager formation(FactionType::Ally, base);
    PostedUnit& first = Unit(EntityType::Sword);
    PostedUnit& second = Unit(EntityType::Sword);
    formation.AddNewSoldier(first);
    formation.AddNewSoldier(second);
    // RemoveSoldier is not called. The next addition must leave the destroyed unit out, so the
    // second swordsman stands alone at the base height and not half a unit below it.
    platform::DestroyImmediate(&first.gameObject());
    PostedUnit& giant = Unit(EntityType::Giant);
    formation.AddNewSoldier(giant);
    ExpectPost(second, base.x, base.y);
    ExpectPost(giant, base.x - 1.0f, base.y);
}

TEST_F(Formation, KindsWithoutAPlaceAreRefused) {
    DefaultPositionManager formation(FactionType::Ally, base);
    for (EntityType type : {EntityType::Miner, EntityType::ArcherTower, EntityType::Statue, EntityType::Mine}) {
        PostedUnit& unit = Unit(type);
        try {
            formation.AddNewSoldier(unit);
            ADD_FAILURE() << ToString(type) << " was given a place";
        } catch (const std::invalid_argument& error) {
            // The message must name the refused kind.
            EXPECT_NE(std::string(error.what()).find(std::string(ToString(type))), std::string::npos) << error.what();
        }
        // The refusal comes before any post is given out.
        EXPECT_TRUE(unit.posts.empty());
    }
}

TEST_F(Formation, TowersStandOneAboveAnotherAtTheBaseX) {
    TowerPositionManager posts(base);
    std::vector<PostedUnit*> towers;
    for (int i = 0; i < 3; ++i) {
        towers.push_back(&Unit(EntityType::ArcherTower));
        posts.AddNewSoldier(*towers.back());
    }
    // Three towers span 2, so they stand at +1, 0 and -1 in the order they were added.
    ExpectPost(*towers[0], base.x, base.y + 1.0f);
    ExpectPost(*towers[1], base.x, base.y);
    ExpectPost(*towers[2], base.x, base.y - 1.0f);

    // The two that remain are centred again, half a unit above and below the base.
    posts.RemoveSoldier(*towers[0]);
    ExpectPost(*towers[1], base.x, base.y + 0.5f);
    ExpectPost(*towers[2], base.x, base.y - 0.5f);
}

}  // namespace
}  // namespace engine
