/*
 * Runs real physics frames over bodies that carry a CollisionDetector and checks which enter and
 * exit reports reach the world's listeners. The fixture adds two recording listeners that append
 * to one shared log, so the log's order is the order of delivery. A routing test builds its bodies
 * with MakeBody, registers them with the world, lets RunSeconds advance the engine and then reads
 * the log. The last test leaves the log aside and asks PhysicsUtils directly which entity belongs
 * to a collider and the reverse.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/world/CollisionDetector.h"
#include "engine/world/ICollisionListener.h"
#include "engine/world/PhysicsUtils.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::test {
namespace {

// One logged report. Only enter reports carry a position; the exit callback receives none, so its
// entries hold a zero vector that means nothing.
struct Contact {
    std::string line;
    platform::Vector2 position{};
};

// Both listeners hold a reference to the same log, so their entries interleave and show who was
// told first.
class RecordingListener final : public ICollisionListener {
public:
    RecordingListener(std::string name, std::vector<Contact>& log) : name_(std::move(name)), log_(log) {}

    void OnCollisionEntered(Entity& entity, Entity& otherEntity, platform::Vector2 position,
                            IEntityManager& manager) override {
        // Checked on delivery, so a report naming a dead entity fails the test even where the log
        // is not compared.
        EXPECT_TRUE(entity.IsAlive() && otherEntity.IsAlive());
        // Gives, for instance, "second enter Mover>Target": the listener, the event, the reporting
        // side, then the other side.
        log_.push_back({name_ + " enter " + Name(entity) + ">" + Name(otherEntity) + Of(manager), position});
    }
    void OnCollisionExited(Entity& entity, Entity& otherEntity, IEntityManager& manager) override {
        log_.push_back({name_ + " exit " + Name(entity) + ">" + Name(otherEntity) + Of(manager), {}});
    }

    static std::string Name(const Entity& e) { return e.gameObject().name(); }

private:
    // The suffix is empty as long as the manager passed in has a view. Without one it spoils the
    // text, so comparisons with an expected line fail.
    std::string Of(IEntityManager& manager) const { return manager.View() ? "" : " (no world)"; }

    std::string name_;
    std::vector<Contact>& log_;
};

// The defaults give a motionless, weightless trigger one unit wide. Tests override fields with
// designated initialisers, which must follow the declaration order here.
struct Box {
    std::optional<platform::RigidbodyType2D> body = platform::RigidbodyType2D::Dynamic;
    platform::Vector2 position{};
    platform::Vector2 velocity{};
    bool trigger = true;
    platform::Vector2 size{1.0f, 1.0f};
    float gravityScale = 0.0f;
};

class CollisionRouting : public WorldTest {
protected:
    CollisionRouting() {
        // "second" is added last, and the expected logs below have it told before "first".
        world.AddListener(std::make_unique<RecordingListener>("first", log));
        world.AddListener(std::make_unique<RecordingListener>("second", log));
    }

    // An unregistered entity of class E with a box collider and a detector.
    template <class E>
    E& MakeBody(const std::string& name, const Box& box) {
        // Make leaves the entity outside the world; a test has to call AddEntity before it can
        // expect reports.
        E& entity = Make<E>(name);
        platform::GameObject& object = entity.gameObject();
        object.transform().SetPosition({box.position.x, box.position.y, 0.0f});
        if (box.body) {
            auto* body = object.AddComponent<platform::Rigidbody2D>();
            body->SetBodyType(*box.body);
            body->SetGravityScale(box.gravityScale);
            body->SetVelocity(box.velocity);
        }
        auto* collider = object.AddComponent<platform::BoxCollider2D>();
        collider->SetSize(box.size);
        collider->SetIsTrigger(box.trigger);
        object.AddComponent<CollisionDetector>();
        return entity;
    }

    // Steps in sixtieths of a second, so one second is about sixty frames. A body moving at 5
    // units per second advances about 0.083 units in each.
    void RunSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) engine.Frame(1.0f / 60.0f);
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const Contact& c : log) out.push_back(c.line);
        return out;
    }

    std::vector<Contact> log;
};

// Two unit boxes overlap while their centres are less than 1 apart. Starting at x = -3 with speed
// 5, the mover enters at x = -1 after 0.4 s and leaves at x = 1 after 0.8 s, so one second covers
// both events.
TEST_F(CollisionRouting, EachSideReportsToEveryListenerFromTheLastAdded) {
    Sword& mover = MakeBody<Sword>("Mover", {.position = {-3, 0}, .velocity = {5, 0}});
    Statue& target = MakeBody<Statue>("Target", {.body = platform::RigidbodyType2D::Static});
    world.AddEntity(mover);
    world.AddEntity(target);

    RunSeconds(1.0f);

    // Two sides times two listeners times enter and exit makes eight.
    ASSERT_EQ(log.size(), 8u) << ::testing::PrintToString(Lines());
    // Enter reports in whichever order the engine delivers the two sides, then the exits.
    const std::vector<std::string> lines = Lines();
    const std::vector<std::string> enters(lines.begin(), lines.begin() + 4);
    const std::vector<std::string> moverFirst{"second enter Mover>Target", "first enter Mover>Target",
                                              "second enter Target>Mover", "first enter Target>Mover"};
    const std::vector<std::string> targetFirst{"second enter Target>Mover", "first enter Target>Mover",
                                               "second enter Mover>Target", "first enter Mover>Target"};
    EXPECT_TRUE(enters == moverFirst || enters == targetFirst) << ::testing::PrintToString(enters);
    // The exits are checked for their kind only; their order among themselves is left open.
    for (std::size_t i = 4; i < 8; ++i) EXPECT_NE(log[i].line.find(" exit "), std::string::npos) << log[i].line;

    // A trigger contact is placed at the centre of the reporting entity's own collider.
    for (const Contact& c : log) {
        if (c.line.find("enter Target>") != std::string::npos) {
            EXPECT_EQ(c.position, (platform::Vector2{0, 0}));
        } else if (c.line.find("enter Mover>") != std::string::npos) {
            // The mover's centre is near -1 when the boxes meet. The window leaves room for
            // slightly early detection and for a frame's travel past the edge, -1 + 0.083 =
            // -0.917.
            EXPECT_GT(c.position.x, -1.2f);
            EXPECT_LT(c.position.x, -0.9f);
        }
    }
}

TEST_F(CollisionRouting, SceneryDeadAndUnregisteredEntitiesAreFilteredOut) {
    struct Case {
        const char* name;
        // Prepares the mover and the thing in its way; the mover is registered afterwards.
        std::function<void(Sword& mover, platform::GameObject& obstacle)> setUp;
    };
    // An empty setUp marks the scenery case, which gets a plain Rock instead of a Statue.
    const Case cases[] = {
        {"scenery without a body", nullptr},
        {"other entity dead", [](Sword&, platform::GameObject& obstacle) { obstacle.GetComponent<Entity>()->KillMe(); }},
        {"own entity dead", [](Sword& mover, platform::GameObject&) { mover.KillMe(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so entries left by an earlier case would be counted against
        // this one.
        log.clear();
        Sword& mover = MakeBody<Sword>("Mover", {.position = {-3, 0}, .velocity = {5, 0}});
        platform::GameObject* obstacle = nullptr;
        if (!c.setUp) {
            obstacle = platform::GameObject::Create("Rock");
            // The rock is a trigger in the mover's path, so the two do overlap; it has neither a
            // rigid body nor an Entity to report.
            obstacle->AddComponent<platform::BoxCollider2D>()->SetIsTrigger(true);
        } else {
            Statue& statue = MakeBody<Statue>("Target", {.body = platform::RigidbodyType2D::Static});
            obstacle = &statue.gameObject();
        }
        world.AddEntity(mover);
        if (auto* other = obstacle->GetComponent<Entity>()) world.AddEntity(*other);
        // Runs once both are registered, so KillMe acts on an entity that already belongs to the
        // world.
        if (c.setUp) c.setUp(mover, *obstacle);

        RunSeconds(1.0f);
        EXPECT_TRUE(log.empty()) << ::testing::PrintToString(Lines());

        // The pass takes out what was killed, and the loop below unregisters the rest. It walks a
        // copy because RemoveEntity changes the list of registered entities. The objects then go
        // too, or they would stand in the next case's path.
        world.ProcessDestroy();
        for (Entity* e : std::vector<Entity*>(world.Entities())) world.RemoveEntity(*e);
        platform::DestroyImmediate(&mover.gameObject());
        platform::DestroyImmediate(obstacle);
    }
}

// The bodies and colliders stay in the scene and still cross; only the registration is gone, and
// that alone must stop the reports.
TEST_F(CollisionRouting, UnregisteringSilencesTheDetector) {
    Sword& mover = MakeBody<Sword>("Mover", {.position = {-3, 0}, .velocity = {5, 0}});
    Sword& target = MakeBody<Sword>("Target", {.body = platform::RigidbodyType2D::Static});
    world.AddEntity(mover);
    world.AddEntity(target);
    world.RemoveEntity(mover);
    world.RemoveEntity(target);

    RunSeconds(1.0f);
    EXPECT_TRUE(log.empty()) << ::testing::PrintToString(Lines());
}

// The crate's bottom starts at y = 1.5 and the ground's top lies at 0.5, so it falls one unit.
// Both colliders are solid, so the position is a contact point and not a collider's centre as with
// triggers.
TEST_F(CollisionRouting, ASolidCollisionReportsItsFirstContactPoint) {
    Sword& crate = MakeBody<Sword>("Crate", {.position = {0, 2}, .trigger = false, .gravityScale = 1.0f});
    Statue& ground = MakeBody<Statue>("Ground", {.body = platform::RigidbodyType2D::Static, .trigger = false,
                                                 .size = {10, 1}});
    world.AddEntity(crate);
    world.AddEntity(ground);

    RunSeconds(1.0f);

    std::optional<Contact> landing;
    for (const Contact& c : log) {
        // Later matches overwrite earlier ones, so if the crate bounces the last landing is the
        // one checked.
        if (c.line == "second enter Crate>Ground") landing = c;
    }
    ASSERT_TRUE(landing.has_value()) << ::testing::PrintToString(Lines());
    EXPECT_NEAR(landing->position.y, 0.5f, 0.05f);
    // Under the crate's bottom edge, give or take the solver's contact skin.
    EXPECT_NEAR(landing->position.x, 0.0f, 0.55f);
}

// The collider sits on a child without a body of its own. The lookup has to go through the
// parent's rigid body up to the unit, and GetCollider has to find its way back down.
TEST_F(CollisionRouting, EntitiesAreFoundThroughTheRigidBodyOfAChildCollider) {
    Sword& unit = Make<Sword>("Unit");
    unit.gameObject().AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
    platform::GameObject* hitBox = platform::GameObject::Create("HitBox", &unit.gameObject().transform());
    auto* collider = hitBox->AddComponent<platform::BoxCollider2D>();

    EXPECT_EQ(PhysicsUtils::GetEntity(*collider), &unit);
    EXPECT_EQ(PhysicsUtils::GetCollider(unit), collider);

    platform::GameObject* rock = platform::GameObject::Create("Rock");
    auto* rockCollider = rock->AddComponent<platform::BoxCollider2D>();
    // A collider with no rigid body leads to no entity, and an entity without a collider yields
    // null in the same way, so callers must test both results.
    EXPECT_EQ(PhysicsUtils::GetEntity(*rockCollider), nullptr);
    EXPECT_EQ(PhysicsUtils::GetCollider(Make<Statue>("Bodiless")), nullptr);
}

}  // namespace
}  // namespace engine::test
