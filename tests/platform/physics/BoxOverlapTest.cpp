#include <dlfcn.h>

#include <random>

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using OverlapFn = bool (*)(const b2Shape*, int32, const b2Shape*, int32, const b2Transform&, const b2Transform&);

OverlapFn LibraryTest() {
    return reinterpret_cast<OverlapFn>(dlsym(RTLD_NEXT, "_Z13b2TestOverlapPK7b2ShapeiS1_iRK11b2TransformS4_"));
}

// Boxes of the sizes units have, far out on the field, placed so that most pairs are within a
// tenth of touching or of overlapping by that much: the answers must be the library's, pair for
// pair, across the band where the quick answers hand over to it.
TEST(BoxOverlap, AnswersAsTheLibraryForBoxesNearTouching) {
    const OverlapFn library = LibraryTest();
    ASSERT_NE(library, nullptr);
    std::mt19937 random(7);
    std::uniform_real_distribution<float> half(0.05f, 1.5f), unit(0.0f, 1.0f), gap(-0.15f, 0.15f);
    int overlapping = 0;
    int apart = 0;
    for (int i = 0; i < 20000; ++i) {
        b2PolygonShape a, b;
        const float ax = half(random), ay = half(random), bx = half(random), by = half(random);
        const bool turned = i % 4 == 0;
        a.SetAsBox(ax, ay, b2Vec2(0.0f, 0.0f), turned ? unit(random) * 3.0f : 0.0f);
        b.SetAsBox(bx, by);
        const b2Vec2 origin(unit(random) * 600.0f - 300.0f, unit(random) * 20.0f - 10.0f);
        // Side by side, one above the other, or corner to corner, with the gap between them.
        const int side = i % 3;
        const float dx = side == 1 ? (unit(random) - 0.5f) * (ax + bx) : ax + bx + gap(random);
        const float dy = side == 0 ? (unit(random) - 0.5f) * (ay + by) : ay + by + gap(random);
        const b2Transform xfA(origin, b2Rot(0.0f));
        b2Transform xfB(origin + b2Vec2(unit(random) < 0.5f ? dx : -dx, unit(random) < 0.5f ? dy : -dy),
                        b2Rot(turned ? unit(random) : 0.0f));
        const bool expected = library(&a, 0, &b, 0, xfA, xfB);
        ASSERT_EQ(b2TestOverlap(&a, 0, &b, 0, xfA, xfB), expected) << "pair " << i;
        ASSERT_EQ(b2TestOverlap(&b, 0, &a, 0, xfB, xfA), expected) << "pair " << i << ", swapped";
        (expected ? overlapping : apart) += 1;
    }
    EXPECT_GT(overlapping, 2000);
    EXPECT_GT(apart, 2000);
}

TEST(BoxOverlap, OtherShapesAnswerAsTheLibrary) {
    const OverlapFn library = LibraryTest();
    ASSERT_NE(library, nullptr);
    b2CircleShape circle;
    circle.m_radius = 0.5f;
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    const b2Transform at(b2Vec2(10.0f, 0.0f), b2Rot(0.0f));
    for (float x : {10.5f, 10.99f, 11.0f, 11.02f, 11.5f}) {
        const b2Transform other(b2Vec2(x, 0.0f), b2Rot(0.0f));
        EXPECT_EQ(b2TestOverlap(&circle, 0, &box, 0, at, other), library(&circle, 0, &box, 0, at, other)) << x;
    }
}

}  // namespace
}  // namespace platform
