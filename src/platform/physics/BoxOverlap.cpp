// Box2D asks whether two fixtures overlap for every contact of a trigger box on every step, and
// answers with a full GJK distance between the two shapes: a tenth of a crowded battle's step.
// Almost every pair the battle asks about is either clearly apart or clearly overlapping, which a
// separating-axis test of the two boxes says for a fraction of the cost. Only those two answers
// are given here, each with a margin far above the rounding of either method at the field's
// coordinates; everything in between, where the two methods could differ, and every shape that
// is not a polygon, goes to the library's own test. Box2D calls this function
// through its symbol table, so this definition takes the place of its own (as the step clock's).
// The browser build links Box2D whole into the program and keeps the library's own test.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)

#include <dlfcn.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_shape.h>

namespace {

using OverlapFn = bool (*)(const b2Shape*, int32, const b2Shape*, int32, const b2Transform&, const b2Transform&);

// Distance beyond the sum of the two skins below which the answer is left to the library. GJK's
// rounding at coordinates in the hundreds is about 1e-4; this is a hundred times that.
constexpr float kMargin = 0.01f;

OverlapFn LibraryTest() {
    static const OverlapFn fn = [] {
        void* symbol = dlsym(RTLD_NEXT, "_Z13b2TestOverlapPK7b2ShapeiS1_iRK11b2TransformS4_");
        if (!symbol) throw std::runtime_error("Box2D's b2TestOverlap was not found in the libraries loaded");
        return reinterpret_cast<OverlapFn>(symbol);
    }();
    return fn;
}

struct WorldPolygon {
    b2Vec2 vertices[b2_maxPolygonVertices];
    b2Vec2 normals[b2_maxPolygonVertices];
    int count = 0;
};

WorldPolygon ToWorld(const b2PolygonShape& shape, const b2Transform& xf) {
    WorldPolygon out;
    out.count = shape.m_count;
    for (int i = 0; i < shape.m_count; ++i) {
        out.vertices[i] = b2Mul(xf, shape.m_vertices[i]);
        out.normals[i] = b2Mul(xf.q, shape.m_normals[i]);
    }
    return out;
}

// The largest gap between `a`'s edges and `b` along `a`'s edge normals: positive when some edge of
// `a` has all of `b` outside it.
float EdgeSeparation(const WorldPolygon& a, const WorldPolygon& b) {
    float best = -b2_maxFloat;
    for (int i = 0; i < a.count; ++i) {
        float nearest = b2_maxFloat;
        for (int j = 0; j < b.count; ++j) {
            nearest = std::min(nearest, b2Dot(a.normals[i], b.vertices[j] - a.vertices[i]));
        }
        best = std::max(best, nearest);
    }
    return best;
}

// A box whose edges run along the world's axes: not turned, or turned half round, with every
// normal along an axis. Units' boxes are, almost always.
bool AlongTheAxes(const b2PolygonShape& shape, const b2Transform& xf) {
    if (xf.q.s != 0.0f) return false;
    for (int i = 0; i < shape.m_count; ++i) {
        if (shape.m_normals[i].x != 0.0f && shape.m_normals[i].y != 0.0f) return false;
    }
    return true;
}

// The least and greatest corner of the outline in the world, without its skin, of a box along
// the axes. Its turn is none or half round (sine 0, cosine 1 or -1), so each world coordinate is
// the cosine times the outline's own plus the position; rounding never reverses an order, so the
// corners are those of the outline's own least and greatest coordinates, swapped when the
// cosine is negative, and the same to the last bit as the least and greatest of its corners
// turned one by one.
b2AABB Extent(const b2PolygonShape& shape, const b2Transform& xf) {
    b2Vec2 least = shape.m_vertices[0];
    b2Vec2 most = least;
    for (int i = 1; i < shape.m_count; ++i) {
        least = b2Min(least, shape.m_vertices[i]);
        most = b2Max(most, shape.m_vertices[i]);
    }
    const float c = xf.q.c;
    if (c < 0.0f) std::swap(least, most);
    b2AABB box;
    box.lowerBound.Set(c * least.x + xf.p.x, c * least.y + xf.p.y);
    box.upperBound.Set(c * most.x + xf.p.x, c * most.y + xf.p.y);
    return box;
}

// For two boxes along the axes the edge normals are the axes themselves, so the separation is
// the larger of the gaps between their extents.
float AxisSeparation(const b2AABB& a, const b2AABB& b) {
    return std::max(std::max(a.lowerBound.x - b.upperBound.x, b.lowerBound.x - a.upperBound.x),
                    std::max(a.lowerBound.y - b.upperBound.y, b.lowerBound.y - a.upperBound.y));
}

}  // namespace

bool b2TestOverlap(const b2Shape* shapeA, int32 indexA, const b2Shape* shapeB, int32 indexB, const b2Transform& xfA,
                   const b2Transform& xfB) {
    if (shapeA->GetType() == b2Shape::e_polygon && shapeB->GetType() == b2Shape::e_polygon) {
        const auto& polyA = *static_cast<const b2PolygonShape*>(shapeA);
        const auto& polyB = *static_cast<const b2PolygonShape*>(shapeB);
        // For two convex polygons the largest separation over both sets of edge normals is
        // positive exactly when they are apart, and then no more than the gap between them;
        // when they overlap it is minus the depth of the overlap.
        float separation = 0.0f;
        if (AlongTheAxes(polyA, xfA) && AlongTheAxes(polyB, xfB)) {
            separation = AxisSeparation(Extent(polyA, xfA), Extent(polyB, xfB));
        } else {
            const WorldPolygon a = ToWorld(polyA, xfA);
            const WorldPolygon b = ToWorld(polyB, xfB);
            separation = std::max(EdgeSeparation(a, b), EdgeSeparation(b, a));
        }
        const float skins = polyA.m_radius + polyB.m_radius;
        if (separation > skins + kMargin) return false;
        if (separation < -kMargin) return true;
    }
    return LibraryTest()(shapeA, indexA, shapeB, indexB, xfA, xfB);
}

#endif
