/*
 * Casts rays along a row of three unit boxes and checks hit order, distances, limits and rejected
 * input. The fixture builds the boxes and runs one physics step before each test; each cast then
 * refills the shared hits vector, which Names turns into object names. The row mixes a static
 * trigger, a solid dynamic box and a kinematic trigger, so one cast meets all three.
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

// Three unit boxes on the x axis, created far-to-near so tree order is not distance order.
class RaycastTest : public ::testing::Test {
protected:
    void SetUp() override {
        MakeBox({.name = "Far", .position = {9, 0}, .body = std::nullopt});
        MakeBox({.name = "Near", .position = {3, 0}, .trigger = false});
        MakeBox({.name = "Middle", .position = {6, 0}, .body = RigidbodyType2D::Kinematic});
        Steps(engine, 1);
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& h : hits) out.push_back(h.collider->gameObject().name());
        return out;
    }

    // Has to exist before SetUp runs, because MakeBox creates objects without being handed an
    // engine.
    Engine engine;
    std::vector<RaycastHit2D> hits;
};

TEST_F(RaycastTest, ReportsNearestFirst) {
    ASSERT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, hits), 3);
    EXPECT_THAT(Names(), ::testing::ElementsAre("Near", "Middle", "Far"));
    // Left faces of boxes centred at 3, 6 and 9. Over a range of 20, the first fraction is 2.5 /
    // 20 = 0.125.
    const float expected[] = {2.5f, 5.5f, 8.5f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(hits[i].distance, expected[i], 0.02f);
        EXPECT_NEAR(hits[i].fraction, expected[i] / 20.0f, 0.001f);
        EXPECT_NEAR(hits[i].point.x, expected[i], 0.02f);
        EXPECT_EQ(hits[i].normal, (Vector2{-1, 0}));
    }
}

TEST_F(RaycastTest, KeepsOnlyTheNearestMaxHits) {
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, hits, 2), 2);
    EXPECT_THAT(Names(), ::testing::ElementsAre("Near", "Middle"));
    // The two earlier hits must be gone as well, so even a cast that may keep nothing clears the
    // vector.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, hits, 0), 0);
    EXPECT_TRUE(hits.empty());
}

TEST_F(RaycastTest, StopsAtItsDistanceAndIgnoresDirectionLength) {
    // The range ends at x = 4 whatever the direction's length: past Near's face at 2.5, short of
    // Middle's at 5.5.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {10, 0}, 4, hits), 1);
    EXPECT_THAT(Names(), ::testing::ElementsAre("Near"));
    EXPECT_NEAR(hits[0].distance, 2.5f, 0.02f);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {-1, 0}, hits), 0);
    EXPECT_EQ(Physics2D::Raycast({0, 2}, {1, 0}, hits), 0);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {0, 0}, 20, hits), 0);
}

TEST_F(RaycastTest, StartingInsideAColliderHitsItAtZero) {
    ASSERT_EQ(Physics2D::Raycast({6, 0}, {1, 0}, 20, hits), 2);
    EXPECT_THAT(Names(), ::testing::ElementsAre("Middle", "Far"));
    EXPECT_EQ(hits[0].distance, 0.0f);
    EXPECT_EQ(hits[0].point, (Vector2{6, 0}));
}

TEST_F(RaycastTest, InactiveCollidersAreNotHit) {
    Physics2D::Raycast({0, 0}, {1, 0}, 20, hits);
    // Switches off Middle. No step follows, so the next cast must already miss it.
    hits[1].collider->gameObject().SetActive(false);
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, hits), 2);
    EXPECT_THAT(Names(), ::testing::ElementsAre("Near", "Far"));
}

TEST_F(RaycastTest, RejectsNonFiniteInput) {
    EXPECT_THROW(Physics2D::Raycast({NAN, 0}, {1, 0}, 20, hits), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {INFINITY, 0}, 20, hits), std::invalid_argument);
    EXPECT_THROW(Physics2D::Raycast({0, 0}, {1, 0}, NAN, hits), std::invalid_argument);
}

}  // namespace
}  // namespace platform
