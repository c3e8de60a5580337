#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform::testing {

// Writes down every physics message its object receives, as "TriggerEnter Other" lines.
class ContactLog final : public Component {
public:
    struct Entry {
        std::string line;
        // Bounds centre of this object's own collider, and where its body was, when the message arrived.
        Vector2 ownCentre{};
        Vector2 bodyPosition{};
        std::optional<Collision2D> collision;
    };

    std::vector<Entry> entries;
    // Runs after the entry is written, so a test can change the world from inside a message.
    std::function<void(const std::string& kind, Collider2D& other)> react;

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const auto& e : entries) out.push_back(e.line);
        return out;
    }

    void OnTriggerEnter2D(Collider2D& other) override { Note("TriggerEnter", other, nullptr); }
    void OnTriggerExit2D(Collider2D& other) override { Note("TriggerExit", other, nullptr); }
    void OnCollisionEnter2D(const Collision2D& c) override { Note("CollisionEnter", *c.collider, &c); }
    void OnCollisionExit2D(const Collision2D& c) override { Note("CollisionExit", *c.collider, &c); }

private:
    void Note(const std::string& kind, Collider2D& other, const Collision2D* collision) {
        Entry e;
        e.line = kind + " " + other.gameObject().name();
        if (auto* own = gameObject().GetComponentInChildren<Collider2D>()) {
            e.ownCentre = own->bounds().center();
            if (auto* body = own->attachedRigidbody()) e.bodyPosition = body->position() + own->offset();
        }
        if (collision) e.collision = *collision;
        entries.push_back(std::move(e));
        // A copy, since the reaction may destroy this component and the function with it.
        if (auto reaction = react) reaction(kind, other);
    }
};

struct BoxSetup {
    std::string name;
    Vector2 position{};
    // No rigid body: scenery with an engine-owned static body.
    std::optional<RigidbodyType2D> body = RigidbodyType2D::Dynamic;
    bool trigger = true;
    Vector2 size{1.0f, 1.0f};
    Vector2 velocity{};
    float gravityScale = 0.0f;
};

inline GameObject* MakeBox(const BoxSetup& setup) {
    GameObject* o = GameObject::Create(setup.name);
    o->transform().SetPosition({setup.position.x, setup.position.y, 0.0f});
    if (setup.body) {
        auto* rb = o->AddComponent<Rigidbody2D>();
        rb->SetBodyType(*setup.body);
        rb->SetGravityScale(setup.gravityScale);
        rb->SetVelocity(setup.velocity);
    }
    auto* box = o->AddComponent<BoxCollider2D>();
    box->SetSize(setup.size);
    box->SetIsTrigger(setup.trigger);
    o->AddComponent<ContactLog>();
    return o;
}

// One physics step per frame exactly.
inline void Steps(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) engine.Frame(0.02f);
}

inline ContactLog& LogOf(GameObject* o) { return *o->GetComponent<ContactLog>(); }

}  // namespace platform::testing
