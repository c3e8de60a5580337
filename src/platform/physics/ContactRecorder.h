#pragma once

#include <array>
#include <vector>

#include <box2d/b2_world_callbacks.h>

#include "platform/core/Ref.h"
#include "platform/physics/ContactPoint2D.h"

namespace platform {

class Collider2D;

// Box2D's contact listener for the engine's world. It only writes down what began and
// ended: the callbacks run while the world is locked, so nothing may react to them there.
class ContactRecorder final : public b2ContactListener {
public:
    struct Event {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
        bool begin = false;
        // Either collider is a sensor; such contacts have no manifold points.
        bool trigger = false;
        int pointCount = 0;
        std::array<Vector2, 2> points{};
        // From a towards b.
        Vector2 normal{};
    };

    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    bool empty() const { return events_.empty(); }
    // Hands over everything recorded so far, in the order Box2D reported it.
    std::vector<Event> Take();

private:
    void Record(b2Contact& contact, bool begin);

    std::vector<Event> events_;
};

}  // namespace platform
