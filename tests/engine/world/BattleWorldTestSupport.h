#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/RecordingAudioManager.h"

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/DefaultFactionManager.h"
#include "engine/combat/DefaultFightManager.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/ILevelManagerDouble.h"
#include "engine/world/Battle.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/EntityLookups.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "services/AudioManager.h"
#include "services/StoreManager.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Random.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Animator.h"

namespace engine::test {

// Only the damage bonus matters to the battle.
class FixedStoreManager final : public game::StoreManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    std::int32_t Coins() const override { return 0; }
    void SetCoins(std::int32_t) override {}
    std::int32_t Gems() const override { return 0; }
    void SetGems(std::int32_t) override {}
    std::int32_t BonusDamage() const override { return bonusDamage; }
    void SetBonusDamage(std::int32_t value) override { bonusDamage = value; }
    bool NoAds() const override { return false; }
    void SetNoAds(bool) override {}
    bool IsHadRating() const override { return false; }
    void SetIsHadRating(bool) override {}
    const game::ElementShop& GetGemsPackage(std::int32_t) const override { throw std::out_of_range("no shop"); }
    const game::ElementShop& GetCoinsPackage(std::int32_t) const override { throw std::out_of_range("no shop"); }
    void SetOnGemChanged(game::StoreDialog, ChangeCallback) override {}
    void SetOnCoinsChanged(game::StoreDialog, ChangeCallback) override {}
    void RemoveOnGemsChanged(game::StoreDialog) override {}
    void RemoveOnCoinsChanged(game::StoreDialog) override {}

    std::int32_t bonusDamage = 0;
};

// Makes the units it is asked for with `create`, or refuses without it, and writes down each request.
class SummoningLevelManager final : public LevelManagerDouble {
public:
    struct Request {
        EntityType type = EntityType::Unknown;
        FactionType faction = FactionType::Unknown;
        std::optional<platform::Vector3> position;
    };

    Entity* CreateInstantNewSoldier(EntityType type, FactionType faction,
                                    std::optional<platform::Vector3> position) override {
        requests.push_back({type, faction, position});
        return create ? create(type, faction, position) : nullptr;
    }

    std::function<Entity*(EntityType, FactionType, std::optional<platform::Vector3>)> create;
    std::vector<Request> requests;
};

// Runs `step` until `done` holds, at most `limit` times; how many steps were run, or -1.
inline int RepeatUntil(const std::function<void()>& step, const std::function<bool()>& done, int limit) {
    for (int i = 1; i <= limit; ++i) {
        step();
        if (done()) return i;
    }
    return -1;
}

// The optional parts of a test battle.
struct BattleParts {
    // Both sides' command managers.
    bool commands = false;
    // A gold manager that writes every payment to `incomes`.
    bool gold = false;
    // `level`, the summoning level manager.
    bool level = false;
};

// A fresh engine and a battle built as the level builds one, of fewer parts: both sides'
// faction managers and both fight managers, audio and store services that record or answer
// fixed values, and the tower callbacks written down. Commands, gold and the level are for
// each fixture to ask for, activities and listeners for it to add, because a world without
// them leaves that part of its units' behaviour out.
class BattleWorldTest : public ::testing::Test, protected EntityLookups {
protected:
    using Parts = BattleParts;

    struct Line {
        const char* name = "";
        float x = 0.0f;
    };
    // The field's centre and its two base lines, markers under the battle root.
    struct FieldLines {
        Line centre;
        Line left;
        Line right;
    };

    explicit BattleWorldTest(std::uint32_t seed, std::optional<FieldLines> lines = std::nullopt, Parts parts = {})
        : view(platform::GameObject::Create("View")),
          centre(lines ? Marker(lines->centre) : nullptr),
          leftBase(lines ? Marker(lines->left) : nullptr),
          rightBase(lines ? Marker(lines->right) : nullptr),
          battle(Setup(parts), Services()),
          world(battle.World()),
          allies(battle.Allies()),
          enemies(battle.Enemies()),
          prepair(battle.Prepair()),
          fight(battle.Fight()) {
        platform::Random::InitState(seed);
    }

    // The command managers, for a fixture that asked for them.
    DefaultControlManager& AllyCommands() { return Required(battle.Control()); }
    DefaultControlManager& EnemyCommands() { return Required(battle.EnemyControl()); }
    // The battle's step activities, run from the last added: fights, behaviour, updates, deaths.
    void AddBattleActivities() { Battle::AddStepActivities(world); }
    // From now on the world steps inside each engine frame, after physics and before tweens and
    // timers, as the level's update steps it.
    void StepInsideFrames() {
        platform::GameObject::Create("Driver")->AddComponent<StepOnUpdate>()->world = &world;
        stepsInsideFrames_ = true;
    }

    // One engine frame (physics, contacts, timers) holding one battle step.
    void Frame() {
        engine.Frame(kStep);
        if (!stepsInsideFrames_) world.Step(kStep);
    }
    // Frames until `done` holds, at most `limit`; how many were run, or -1.
    int FramesUntil(const std::function<bool()>& done, int limit) {
        return RepeatUntil([this] { Frame(); }, done, limit);
    }

    bool Registered(const Entity& entity) const { return IsRegistered(world, entity); }

    // A static trigger box of `size` at `position` under the battle root, with an Updater.
    platform::GameObject& StaticTrigger(const std::string& name, platform::Vector3 position, platform::Vector2 size) {
        platform::GameObject* object = platform::GameObject::Create(name, &view->transform());
        object->transform().SetLocalPosition(position);
        object->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Static);
        auto* box = object->AddComponent<platform::BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(true);
        object->AddComponent<Updater>();
        return *object;
    }

    // Health of `maxHealth` and a damage receiver on `object`, both linked to its faction
    // component. `addFirst` adds what the receiver looks for when it is created.
    static Health& AddHealth(platform::GameObject& object, float maxHealth,
                             const std::function<void(platform::GameObject&)>& addFirst = {}) {
        auto* health = object.AddComponent<Health>();
        health->SetMaxHealth(maxHealth);
        if (addFirst) addFirst(object);
        auto* receiver = object.AddComponent<DamageReceiver>();
        auto* faction = object.GetComponent<FactionComponent>();
        faction->SetHealth(health);
        faction->SetDamageReceiver(receiver);
        return *health;
    }

    // A statue of 1000 health that takes damage, not registered.
    engine::Statue& MakeStatue(FactionType side, platform::Vector3 position,
                               const std::function<void(platform::GameObject&)>& addFirst = {}) {
        platform::GameObject* object = platform::GameObject::Create("Statue", &view->transform());
        object->transform().SetLocalPosition(position);
        object->AddComponent<Updater>();
        auto* faction = object->AddComponent<FactionComponent>();
        faction->SetFaction(side);
        faction->SetReceiver(ReceiverType::Statue);
        AddHealth(*object, 1000.0f, addFirst);
        return *object->AddComponent<engine::Statue>();
    }

    // The animator on the unit's "Body/Sprite" child.
    static platform::Animator& AnimatorOf(Entity& entity) {
        return *entity.transform().Find("Body/Sprite")->gameObject().GetComponent<platform::Animator>();
    }
    int SoundsOf(game::Audio cue) const { return audio->Count(cue); }

    platform::Engine engine;
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::shared_ptr<FixedStoreManager> store = std::make_shared<FixedStoreManager>();
    std::vector<FactionType> deactivated;
    std::vector<std::pair<Entity*, FactionType>> bypassed;
    std::vector<Income> incomes;
    SummoningLevelManager level;
    platform::GameObject* view;
    platform::Transform* centre;
    platform::Transform* leftBase;
    platform::Transform* rightBase;
    Battle battle;
    DefaultEntityManager& world;
    DefaultFactionManager& allies;
    DefaultFactionManager& enemies;
    DefaultFightManager& prepair;
    DefaultFightManager& fight;

private:
    class StepOnUpdate final : public platform::Component {
    public:
        void Update() override {
            if (world) world->Step(kStep);
        }
        IEntityManager* world = nullptr;
    };

    platform::Transform* Marker(const Line& line) {
        platform::GameObject* marker = platform::GameObject::Create(line.name, &view->transform());
        marker->transform().SetLocalPosition({line.x, 0.0f, 0.0f});
        return &marker->transform();
    }

    BattleSetup Setup(Parts parts) {
        BattleSetup setup;
        setup.view = view;
        setup.towerCallback.DeactiveArcherTower = [this](FactionType side) { deactivated.push_back(side); };
        setup.towerCallback.ByPassTheBaseWhenRetreat = [this](Entity& entity, FactionType side) {
            bypassed.emplace_back(&entity, side);
        };
        setup.centerPoint = centre;
        setup.leftBasePoint = leftBase;
        setup.rightBasePoint = rightBase;
        setup.commands = parts.commands;
        if (parts.gold) {
            setup.gold = BattleSetup::Gold{[this](FactionType side, std::int32_t amount) { incomes.push_back({side, amount}); },
                                           {0, 0}};
        }
        if (parts.level) setup.levelManager = &level;
        return setup;
    }
    BattleServices Services() const {
        BattleServices services;
        services.audio = audio.get();
        services.store = store.get();
        return services;
    }
    template <class T>
    static T& Required(T* part) {
        if (!part) throw std::logic_error("this fixture did not ask for that part of the battle");
        return *part;
    }

    bool stepsInsideFrames_ = false;
};

}  // namespace engine::test
