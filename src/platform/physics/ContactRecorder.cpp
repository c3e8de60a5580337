/*
 * Turns Box2D's contact callbacks into a queue of events that PhysicsWorld takes and delivers once
 * the world is unlocked. Both callbacks go through Record, which copies what is needed, as the
 * contact itself does not outlast the callback for certain.
 */
#include "platform/physics/ContactRecorder.h"

#include <utility>

#include <box2d/b2_collision.h>
#include <box2d/b2_contact.h>
#include <box2d/b2_fixture.h>

#include "platform/physics/Collider2D.h"

namespace platform {

namespace {

Collider2D* ColliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

}  // namespace

void ContactRecorder::BeginContact(b2Contact* contact) { Record(*contact, true); }

void ContactRecorder::EndContact(b2Contact* contact) { Record(*contact, false); }

void ContactRecorder::Record(b2Contact& contact, bool begin) {
    b2Fixture& fa = *contact.GetFixtureA();
    b2Fixture& fb = *contact.GetFixtureB();
    Collider2D* a = ColliderOf(fa);
    Collider2D* b = ColliderOf(fb);
    // Fixtures with no collider behind them leave no event.
    if (!a || !b) return;
    Event& e = events_.emplace_back();
    e.a = Ref<Collider2D>(a);
    e.b = Ref<Collider2D>(b);
    e.begin = begin;
    e.trigger = fa.IsSensor() || fb.IsSensor();
    // Points and normal are kept only for the start of a solid contact; otherwise pointCount stays
    // 0.
    if (begin && !e.trigger) {
        b2WorldManifold manifold;
        contact.GetWorldManifold(&manifold);
        e.pointCount = contact.GetManifold()->pointCount;
        for (int i = 0; i < e.pointCount && i < static_cast<int>(e.points.size()); ++i) {
            e.points[static_cast<size_t>(i)] = {manifold.points[i].x, manifold.points[i].y};
        }
        // Box2D's world normal points from fixture A to fixture B.
        e.normal = {manifold.normal.x, manifold.normal.y};
    }
}

std::vector<ContactRecorder::Event> ContactRecorder::Take() {
    std::vector<Event> out = std::move(events_);
    // A moved-from vector has no guaranteed contents, so it is emptied explicitly for empty() to
    // be right.
    events_.clear();
    return out;
}

}  // namespace platform
