#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/combat/CombatComponents.h"
#include "engine/combat/CombatTestSupport.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/IReloader.h"
#include "engine/combat/IShooter.h"
#include "engine/combat/ISpawner.h"
#include "engine/combat/Shootable.h"
#include "engine/combat/WeaponComponents.h"
#include "engine/components/UnitComponents.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/ILevelManagerDouble.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/FixedStepDriver.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/WorldComponents.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Resources.h"

namespace engine::weapontest {

using combattest::RecordingAudioManager;
using combattest::Statue;
using combattest::Sword;

inline constexpr float kStep = FixedStepDriver::kStep;

// Makes the units it is asked for as plain soldiers under the battle root, or refuses.
class SummoningLevelManager final : public test::LevelManagerDouble {
public:
    struct Request {
        EntityType type = EntityType::Unknown;
        FactionType faction = FactionType::Unknown;
        std::optional<platform::Vector3> position;
    };

    void UpdateProcess() override {}
    void RemoveEnemy(EntityType) override {}
    Entity* CreateInstantNewSoldier(EntityType type, FactionType faction,
                                    std::optional<platform::Vector3> position) override {
        requests.push_back({type, faction, position});
        return create ? create(type, faction, position) : nullptr;
    }

    std::function<Entity*(EntityType, FactionType, std::optional<platform::Vector3>)> create;
    std::vector<Request> requests;
};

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
    WeaponTest() {
        game::ServiceLocator::Register<game::AudioManager>(sounds);
        platform::RegisterPlatformComponents();
        RegisterWorldComponents();
        RegisterCombatComponents();
        RegisterWeaponComponents();
        RegisterUnitComponents();
        RegisterPresentationIfMissing();
        engine.resources().SetRoot(std::filesystem::path(WONDERWAR_SOURCE_ASSETS).parent_path() /
                                   "tests/engine/combat/data");
        platform::Physics2D::SetGravity({0.0f, -10.0f});
        world.AddListener(std::make_unique<DamageListener>());
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.SetControlManager(&allyControl);
        world.SetEnemyControlManager(&enemyControl);
        world.SetLevelManager(&level);
        platform::GameObject* driver = platform::GameObject::Create("Driver");
        driver->AddComponent<StepOnUpdate>()->world = &world;
    }

    // One engine frame of exactly one battle step.
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) engine.Frame(kStep);
    }
    // Steps until `done` holds, at most `limit` steps; the number of steps taken, or -1.
    int StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 1; i <= limit; ++i) {
            Step();
            if (done()) return i;
        }
        return -1;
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

    bool Registered(const Entity& entity) const {
        for (const Entity* e : world.Entities()) {
            if (e == &entity) return true;
        }
        return false;
    }

    std::shared_ptr<RecordingAudioManager> sounds = std::make_shared<RecordingAudioManager>();
    DefaultControlManager allyControl;
    DefaultControlManager enemyControl;
    SummoningLevelManager level;

private:
    // The test templates draw a beam and a trail; the engine layer may not list these yet.
    static void RegisterPresentationIfMissing() {
        auto& registry = platform::ComponentRegistry::Instance();
        if (!registry.Find("SpriteRenderer")) {
            registry.Register<platform::SpriteRenderer>("SpriteRenderer")
                .Field("color", &platform::SpriteRenderer::SetColor)
                .Field("size", &platform::SpriteRenderer::SetSize)
                .Enum("drawMode", &platform::SpriteRenderer::SetDrawMode,
                      {{"Simple", platform::SpriteDrawMode::Simple},
                       {"Sliced", platform::SpriteDrawMode::Sliced},
                       {"Tiled", platform::SpriteDrawMode::Tiled}});
        }
        if (!registry.Find("TrailRenderer")) {
            registry.Register<platform::TrailRenderer>("TrailRenderer").Field("emitting", &platform::TrailRenderer::SetEmitting);
        }
    }

    class StepOnUpdate final : public platform::Component {
    public:
        void Update() override {
            if (world) world->Step(kStep);
        }
        IEntityManager* world = nullptr;
    };
};

}  // namespace engine::weapontest
