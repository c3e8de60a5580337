/*
 * Checks the geometry of box colliders: how position, scale, rotation and offset turn into a
 * world-aligned bounding rectangle, which sizes and offsets are refused, and whether raycasts meet
 * the box where its bounds say. The table cases run no physics step, since bounds follow the
 * transform directly; the contact and raycast tests run one step first.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsTestSupport.h"

namespace platform {
namespace {

using testing::MakeBox;
using testing::Steps;

// `expected` holds the lower left corner and the size. PrintTo makes test output show the name in
// place of raw bytes.
struct BoundsCase {
    const char* name;
    Vector3 position;
    Vector3 scale;
    float rotation;
    Vector2 size;
    Vector2 offset;
    Rect expected;
    friend void PrintTo(const BoundsCase& c, std::ostream* os) { *os << c.name; }
};

class BoundsTest : public ::testing::TestWithParam<BoundsCase> {};

TEST_P(BoundsTest, WorldBoxFollowsTransform) {
    const BoundsCase& c = GetParam();
    Engine engine;
    GameObject* o = GameObject::Create("Unit");
    o->transform().SetPosition(c.position);
    o->transform().SetLocalScale(c.scale);
    o->transform().SetEulerAngles({0, 0, c.rotation});
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(c.size);
    box->SetOffset(c.offset);
    const Rect r = box->bounds();
    EXPECT_NEAR(r.x, c.expected.x, 1e-5f);
    EXPECT_NEAR(r.y, c.expected.y, 1e-5f);
    EXPECT_NEAR(r.width, c.expected.width, 1e-5f);
    EXPECT_NEAR(r.height, c.expected.height, 1e-5f);
}

// Scaled: offset 1 times 2 puts the centre at x 2, and taking off half the width of 2 gives 1.
// FacingLeft: scale -1 mirrors the offset to -1 while the width stays positive, so x is -1.5.
// QuarterTurn: 2 x 1 becomes 1 x 2.
INSTANTIATE_TEST_SUITE_P(
    Shapes, BoundsTest,
    ::testing::Values(BoundsCase{"Plain", {2, 3, 0}, {1, 1, 1}, 0, {1, 2}, {0, 0}, {1.5f, 2, 1, 2}},
                      BoundsCase{"UnitTemplate", {0, 0, 5}, {1, 1, 1}, 0, {0.6f, 1.6f}, {0, 0.8f}, {-0.3f, 0, 0.6f, 1.6f}},
                      BoundsCase{"Scaled", {0, 0, 0}, {2, 3, 1}, 0, {1, 1}, {1, 0}, {1, -1.5f, 2, 3}},
                      BoundsCase{"FacingLeft", {0, 0, 0}, {-1, 1, 1}, 0, {1, 1}, {1, 0}, {-1.5f, -0.5f, 1, 1}},
                      BoundsCase{"QuarterTurn", {0, 0, 0}, {1, 1, 1}, 90, {2, 1}, {0, 0}, {-0.5f, -1, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoxCollider, RejectsBadSizesNamingTheObjectAndField) {
    Engine engine;
    auto* box = GameObject::Create("Mine")->AddComponent<BoxCollider2D>();
    for (Vector2 bad : {Vector2{-1, 1}, Vector2{1, NAN}, Vector2{INFINITY, 1}}) {
        // Caught by hand because the message has to be inspected, not just the exception type.
        try {
            box->SetSize(bad);
            ADD_FAILURE() << "expected a throw for (" << bad.x << ", " << bad.y << ")";
        } catch (const std::invalid_argument& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr("Mine"));
            EXPECT_THAT(e.what(), ::testing::HasSubstr("size"));
        }
    }
    // A refused size leaves the default of 1 x 1 in place.
    EXPECT_EQ(box->size(), (Vector2{1, 1}));
    EXPECT_THROW(box->SetOffset({NAN, 0}), std::invalid_argument);
}

TEST(BoxCollider, ZeroSizeStillWorks) {
    Engine engine;
    GameObject* dot = MakeBox({.name = "Dot", .size = {0, 0}});
    MakeBox({.name = "Zone", .body = std::nullopt, .size = {4, 4}});
    Steps(engine, 1);
    // A point-sized box inside the 4 x 4 zone still gets its enter message.
    EXPECT_THAT(testing::LogOf(dot).Lines(), ::testing::ElementsAre("TriggerEnter Zone"));
}

TEST(BoxCollider, FixtureMatchesTheBoundsSeenByRaycasts) {
    Engine engine;
    GameObject* parent = MakeBox({.name = "Body", .position = {0, 0}, .size = {0.1f, 0.1f}});
    parent->transform().SetEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("Arm", &parent->transform());
    child->transform().SetLocalPosition({2, 0, 0});
    auto* arm = child->AddComponent<BoxCollider2D>();
    arm->SetSize({1, 1});
    arm->SetOffset({0.5f, 0});
    Steps(engine, 1);
    // The arm sits 2 along the body's x axis, which the quarter turn points up; its offset too.
    const Vector2 centre = arm->bounds().center();
    EXPECT_NEAR(centre.x, 0.0f, 1e-5f);
    EXPECT_NEAR(centre.y, 2.5f, 1e-5f);
    std::vector<RaycastHit2D> hits;
    ASSERT_EQ(Physics2D::Raycast({0, 10}, {0, -1}, 20, hits, 1), 1);
    EXPECT_EQ(hits[0].collider.Get(), arm);
    // Centre 2.5 plus half the height: the ray from above meets the top edge at 3.
    EXPECT_NEAR(hits[0].point.y, 3.0f, 0.02f);
}

}  // namespace
}  // namespace platform
