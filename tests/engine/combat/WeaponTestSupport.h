#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/combat/CombatTestSupport.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/IReloader.h"
#include "engine/combat/IShooter.h"
#include "engine/combat/ISpawner.h"
#include "engine/combat/Shootable.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/UpdateActivity.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::weapontest {

using combattest::RecordingAudioManager;
using combattest::Statue;
using combattest::Sword;
using test::kStep;
using test::SummoningLevelManager;

// A reloader whose readiness the test decides.
class ScriptedReloader final : public IReloader {
public:
    float Progress() const override { return ready ? 1.0f : 0.5f; }
    bool IsReady() const override { return ready; }
    bool Reload() override {
        ++reloads;
        return ready;
    }
    void Update(float delta) override {
        ++updates;
        lastDelta = delta;
    }

    bool ready = false;
    int reloads = 0;
    int updates = 0;
    float lastDelta = 0.0f;
};

// Writes down the shots asked of it in a shared log, so order against callbacks shows.
class RecordingShooter final : public IShooter {
public:
    explicit RecordingShooter(std::vector<std::string>& log) : log_(log) {}
    Entity* Shoot(Shootable&) override {
        log_.emplace_back("shoot");
        return nullptr;
    }

private:
    std::vector<std::string>& log_;
};

class RecordingSpawner final : public ISpawner {
public:
    RecordingSpawner(std::vector<std::string>& log, Entity* made) : log_(log), made_(made) {}
    Entity* Spawn(Shootable&) override {
        log_.emplace_back("spawn");
        return made_;
    }

private:
    std::vector<std::string>& log_;
    Entity* made_;
};

// The combat world with the battle's per-step activities, both command managers, gravity as
// the battle sets it, the test templates under tests/engine/combat/data, and a stepper that
// runs engine frames of one battle step each: physics, then the world's step (as the level's
// update does), then tweens and timers.
class WeaponTest : public combattest::CombatTest {
protected:
    WeaponTest() : CombatTest(Parts{.commands = true, .level = true}) {
        world.Services().audio = sounds.get();
        test::RegisterUnitTemplateComponents();
        test::UseTestData(engine, "combat");
        platform::Physics2D::SetGravity({0.0f, -10.0f});
        world.AddListener(std::make_unique<DamageListener>());
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        StepInsideFrames();
    }

    // Engine frames of exactly one battle step each.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) Frame();
    }

    // A Shootable on `entity` with the given attack interval and damage range.
    static Shootable& Arm(Entity& entity, float speed = 1.0f, std::vector<float> amount = {10.0f, 10.0f}) {
        auto* shootable = entity.gameObject().GetComponent<Shootable>();
        if (!shootable) shootable = entity.gameObject().AddComponent<Shootable>();
        shootable->SetSpeed(speed);
        shootable->SetAmount(std::move(amount));
        return *shootable;
    }

    // A registered soldier that physics can touch: a weightless body with a trigger box of
    // `size` standing on its position, as unit templates have.
    Sword& Trooper(const std::string& name, FactionType faction, platform::Vector3 position, float maxHealth = 100.0f,
                   platform::Vector2 size = {0.6f, 1.6f}) {
        Sword& unit = Make<Sword>(name, faction, position, maxHealth, [size](platform::GameObject& object) {
            object.AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
            auto* box = object.AddComponent<platform::BoxCollider2D>();
            box->SetSize(size);
            box->SetOffset({0.0f, size.y * 0.5f});
            box->SetIsTrigger(true);
        });
        EXPECT_TRUE(world.AddEntity(unit));
        return unit;
    }

    std::shared_ptr<RecordingAudioManager> sounds = std::make_shared<RecordingAudioManager>();
};

}  // namespace engine::weapontest
