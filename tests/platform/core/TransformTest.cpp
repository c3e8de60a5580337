/*
 * Builds small object trees under a local Engine and compares local with world coordinates, child
 * lookup by path and the effect of changing parents. A last test pins the tolerance of the float
 * comparison.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

using namespace platform;

namespace {

TEST(TransformTest, WorldPositionFollowsParentScaleRotationAndTranslation) {
    Engine engine;
    GameObject* parent = GameObject::Create("P");
    parent->transform().SetLocalPosition({10, 0, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    parent->transform().SetLocalEulerAngles({0, 0, 90});
    GameObject* child = GameObject::Create("C", &parent->transform());
    child->transform().SetLocalPosition({1, 0, 0});
    // The child's (1, 0) is scaled to (2, 0), turned to (0, 2) and then moved by the parent's (10,
    // 0) to (10, 2).
    const Vector3 world = child->transform().position();
    EXPECT_NEAR(world.x, 10.0f, 1e-5f);
    EXPECT_NEAR(world.y, 2.0f, 1e-5f);
    child->transform().SetPosition({10, 4, 0});
    // The inverse runs backwards: (10, 4) less (10, 0) is (0, 4), turned back (4, 0), halved (2,
    // 0).
    EXPECT_NEAR(child->transform().localPosition().x, 2.0f, 1e-5f);
    EXPECT_NEAR(child->transform().localPosition().y, 0.0f, 1e-5f);
}

TEST(TransformTest, FindWalksPathsAndReparentKeepsWorldPosition) {
    Engine engine;
    GameObject* root = GameObject::Create("Root");
    GameObject* body = GameObject::Create("Body", &root->transform());
    GameObject* sprite = GameObject::Create("Sprite", &body->transform());
    EXPECT_EQ(root->transform().Find("Body/Sprite"), &sprite->transform());
    EXPECT_EQ(root->transform().Find("Body/Missing"), nullptr);

    root->transform().SetLocalPosition({5, 5, 0});
    GameObject* other = GameObject::Create("Other");
    sprite->transform().SetParent(&other->transform());
    // Body passed on Root's offset, and the sprite keeps that world place under Other.
    EXPECT_EQ(sprite->transform().position(), (Vector3{5, 5, 0}));
    EXPECT_EQ(body->transform().childCount(), 0);
    EXPECT_EQ(other->transform().GetChild(0), &sprite->transform());
}

TEST(MathfTest, ApproximatelyUsesRelativeToleranceAndDenormalFloor) {
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.00001f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    // Zero gets no wide absolute margin: even 1e-30 counts as different.
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-30f));
}

}  // namespace
