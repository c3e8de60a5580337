/*
 * Gives the unit tests a soldier that logs its hooks and a fixture that assembles movable units by
 * hand. The fixture adds the update activity to the world it inherits, and MakeUnit then puts the
 * body, animation and movement components on a new entity. A test adds what else it needs,
 * registers the unit and reads the outcome through the static helpers or the soldier's call log.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/HasBody.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Soldier.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::test {

// A soldier that writes down the hooks its behaviour calls.
class RecordingSoldier final : public Soldier {
    ENGINE_ENTITY_CLASS(RecordingSoldier, Soldier)

public:
    // The animation hooks are only logged and do not reach Soldier, so a logged call proves the
    // request, not an effect.
    void AnimationMove() override { calls.emplace_back("AnimationMove"); }
    void AnimationIdle() override { calls.emplace_back("AnimationIdle"); }
    void AnimationPushUp() override { calls.emplace_back("AnimationPushUp"); }
    void StopAnimation() override { calls.emplace_back("StopAnimation"); }
    // Unlike the animation hooks this one also runs the base version, so the fight really ends as
    // Soldier ends it.
    void StopFighting() override {
        calls.emplace_back("StopFighting");
        Soldier::StopFighting();
    }
    bool IsSpawning() const override { return spawning; }

    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls) n += c == call ? 1 : 0;
        return n;
    }

    // Kept in call order and not emptied here, so Count covers the soldier's whole life unless a
    // test clears the list.
    std::vector<std::string> calls;
    bool spawning = false;
};

// A world that runs the update activity, and units built as the templates build them: a
// weightless dynamic body, a visual body child "Body" and the movement components.
class UnitTest : public WorldTest {
protected:
    // The fixed seed makes random draws repeat from run to run.
    UnitTest() {
        platform::Random::InitState(1234);
        world.AddActivity(std::make_unique<UpdateActivity>(world));
    }

    // Not registered; Soldiering and the like go on top before registering.
    template <class E = RecordingSoldier>
    E& MakeUnit(const std::string& name, FactionType faction, platform::Vector3 position = {}) {
        E& entity = Make<E>(name, faction);
        platform::GameObject& object = entity.gameObject();
        object.transform().SetLocalPosition(position);
        auto* rigidbody = object.AddComponent<platform::Rigidbody2D>();
        // Without this the body would fall, and velocity checks would see gravity besides the
        // movement.
        rigidbody->SetGravityScale(0.0f);
        platform::GameObject* body = platform::GameObject::Create("Body", &object.transform());
        // BodyAnimator looks for the Animator on the first child of "Body", so the body needs one.
        platform::GameObject::Create("Sprite", &body->transform());
        object.AddComponent<HasBody>()->SetBody(platform::Ref<platform::Transform>(&body->transform()));
        object.AddComponent<SkeletalAnimation>();
        // Move requires Rigidbody2D and HasBody on its object, so it is added after both.
        object.AddComponent<Move>();
        return entity;
    }

    // These helpers expect a unit that carries the components, as MakeUnit leaves it; the pointers
    // are not checked.
    static Move& MoveOf(Entity& entity) { return *entity.gameObject().GetComponent<Move>(); }
    static platform::Vector2 Velocity(Entity& entity) {
        return entity.gameObject().GetComponent<platform::Rigidbody2D>()->velocity();
    }
    static platform::Transform& BodyOf(Entity& entity) {
        return *entity.gameObject().GetComponent<HasBody>()->Body();
    }
    static void Place(Entity& entity, platform::Vector3 position) {
        entity.gameObject().transform().SetLocalPosition(position);
    }
    static platform::Vector3 PositionOf(Entity& entity) { return entity.gameObject().transform().localPosition(); }
};

}  // namespace engine::test
