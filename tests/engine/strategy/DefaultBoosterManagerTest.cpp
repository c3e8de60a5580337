/*
 * Runs boosters from a document through a real manager, booster control and level manager, and
 * watches what reaches the ally side. The fixture registers the control managers, the level
 * manager and the booster control with the world; the booster manager is created on first use.
 * ApplyBooster goes through a booster's elements: a timed effect sets a switch on the ally control
 * manager and starts a countdown kept in the control's Boostable, while provider and health
 * effects go out through the level callbacks. Stepping the world moves the countdowns, whose
 * progress comes back through the manager's callback.
 */
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/Health.h"
#include "engine/manager/DefaultControlManager.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/strategy/AutoCountDown.h"
#include "engine/strategy/Boostable.h"
#include "engine/strategy/BoosterControl.h"
#include "engine/strategy/CountDownBooster.h"
#include "engine/strategy/DefaultBoosterManager.h"
#include "engine/strategy/StrategyComponents.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/UpdateActivity.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldTestSupport.h"
#include "services/ConfigError.h"
#include "services/NullConfigManager.h"
#include "platform/core/GameObject.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"

namespace engine {
namespace {

// One frame at 60 per second in single precision, so 600 steps make the 10 s of the SwordRage
// effect and 300 the 5 s of SpearMadness.
constexpr float kStep = 0.016666668f;

// The kinds are set up for the cases, not for their names: Griffon provides a Giant. SpearMadness
// and GoldenSpear share one effect with different lengths, RainArrow has an element without an id
// between two complete ones, and StatueTurret has an unknown effect and an unknown target.
// MinerHarder is absent, so asking for it fails.
constexpr const char* kDocument = R"({"boosters": [
    {"type": "SwordRage", "name": "Rage", "description": "", "price": 10,
     "elements": [{"id": "speed_attack", "target": "Sword", "amount": 2, "time_effect": 10}]},
    {"type": "SpearMadness", "name": "Short", "description": "", "price": 1,
     "elements": [{"id": "damage", "target": "Sword", "amount": 2, "time_effect": 5}]},
    {"type": "GoldenSpear", "name": "Long", "description": "", "price": 1,
     "elements": [{"id": "damage", "target": "Sword", "amount": 3, "time_effect": 10}]},
    {"type": "Griffon", "name": "Giant", "description": "", "price": 1,
     "elements": [{"id": "provider", "target": "Giant", "amount": 5}]},
    {"type": "Healer", "name": "Heal", "description": "", "price": 1,
     "elements": [{"id": "health", "target": "Sword", "amount": 30}]},
    {"type": "RainArrow", "name": "Broken", "description": "", "price": 1,
     "elements": [{"id": "defense", "target": "Spear", "amount": 30, "time_effect": 5},
                  {"target": "Archer", "amount": 1, "time_effect": 5},
                  {"id": "speed_attack", "target": "Archer", "amount": 3, "time_effect": 5}]},
    {"type": "StatueTurret", "name": "Odd", "description": "", "price": 1,
     "elements": [{"id": "fly", "target": "Statue", "amount": 1, "time_effect": 5},
                  {"id": "laser_attack", "target": "Griffin", "amount": 1, "time_effect": 5}]}
]})";

// A battle world with the ally and enemy control managers, a level manager whose battle-side
// callbacks are recorded, and the booster control of the level template.
class BoosterBattleTest : public test::WorldTest {
protected:
    using Created = std::tuple<EntityType, FactionType, std::optional<platform::Vector3>>;

    // The level manager is built before this body runs; it is given an empty enemy configuration
    // directly. Its callbacks capture this and read the fields later, when they are called.
    BoosterBattleTest() : levelManager(world, Callbacks(), 1, EnemyConfig({})) {
        config->SetDefaultString("entity_booster", kDocument);
        world.Services().config = config.get();
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        world.AddActivity(std::make_unique<UpdateActivity>(world));
        world.Managers().control = &allyControl;
        world.Managers().enemyControl = &enemyControl;
        world.Managers().level = &levelManager;
        platform::GameObject* object = platform::GameObject::Create("BoosterControl", &view->transform());
        object->AddComponent<Updater>();
        // The control needs a Boostable on the same object, and the control must be in the world
        // before a battle booster manager is made; without them the manager's constructor throws.
        object->AddComponent<Boostable>();
        control = object->AddComponent<BoosterControl>();
        world.AddEntity(*control);
        platform::GameObject* statue = platform::GameObject::Create("Statue", &view->transform());
        statue->AddComponent<Updater>();
        statueHealth = statue->AddComponent<Health>();
    }

    LevelCallback Callbacks() {
        LevelCallback callbacks;
        callbacks.IsFullOfSoldier = [this] { return armyFull; };
        callbacks.CreateInstantNewSoldier = [this](EntityType kind, FactionType faction,
                                                   std::optional<platform::Vector3> position) -> Entity* {
            created.emplace_back(kind, faction, position);
            return nullptr;
        };
        // As the battle view heals its statue: a percentage of the maximum.
        callbacks.GiveStatueHealth = [this](FactionType faction, std::int32_t amount) {
            healed.emplace_back(faction, amount);
            // The cast keeps this in floating point: 30 percent of 1000 gives 300, where integer
            // division of 30 by 100 would give 0.
            statueHealth->GiveHealth(static_cast<float>(amount) / 100.0f * statueHealth->MaxHealth());
        };
        return callbacks;
    }

    // Made on the first call, so a test that builds its own manager has no second one beside it.
    // Later calls return the same object, which keeps running timers connected to the progress
    // list.
    DefaultBoosterManager& Manager() {
        if (!manager) {
            manager = std::make_unique<DefaultBoosterManager>(
                world, [this](BoosterType kind, float value) { progress.emplace_back(kind, value); });
        }
        return *manager;
    }

    void Run(int steps) {
        for (int i = 0; i < steps; ++i) world.Step(kStep);
    }

    bool IsOn(EntityType kind, IDBooster effect) const { return allyControl.IsBoosterEnable(kind, effect); }

    // Precondition: the booster has been fired with this timed effect, since the pointer is
    // dereferenced below. The reference cast throws std::bad_cast if the countdown is of another
    // type.
    const AutoCountDown& TimerOf(BoosterType kind, IDBooster effect) const {
        const auto* booster = dynamic_cast<const CountDownBooster*>(
            control->GetBoostable()->FindBooster(kind, effect));
        EXPECT_NE(booster, nullptr);
        return dynamic_cast<const AutoCountDown&>(booster->CountDown());
    }

    std::shared_ptr<game::NullConfigManager> config = std::make_shared<game::NullConfigManager>();
    DefaultControlManager allyControl;
    DefaultControlManager enemyControl;
    bool armyFull = false;
    std::vector<Created> created;
    std::vector<std::pair<FactionType, std::int32_t>> healed;
    Health* statueHealth = nullptr;
    // Declared after the flag and lists its callbacks use, so that they exist before it and
    // outlive it.
    DefaultLevelManager levelManager;
    BoosterControl* control = nullptr;
    std::vector<std::pair<BoosterType, float>> progress;
    std::unique_ptr<DefaultBoosterManager> manager;
};

TEST_F(BoosterBattleTest, TimedEffectSwitchesOnAtOnceAndOffAfterItsTimeWhileReportingProgress) {
    Manager().ApplyBooster(BoosterType::SwordRage);
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
    EXPECT_EQ(allyControl.GetBoosterAmount(EntityType::Sword, IDBooster::SpeedAttack), 2);
    EXPECT_FALSE(enemyControl.IsBoosterEnable(EntityType::Sword, IDBooster::SpeedAttack));

    Run(599);
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
    Run(1);
    EXPECT_FALSE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));

    ASSERT_EQ(progress.size(), 600u);
    EXPECT_NEAR(progress.front().second, 1.0f / 600.0f, 1e-5f);
    // Compared exactly: the final report has to be 1.0 even though the summed steps need not come
    // to exactly 10 s.
    EXPECT_EQ(progress.back(), std::make_pair(BoosterType::SwordRage, 1.0f));
    for (std::size_t i = 1; i < progress.size(); ++i) ASSERT_LE(progress[i - 1].second, progress[i].second) << i;

    Run(60);
    EXPECT_EQ(progress.size(), 600u) << "an ended timer reports nothing";
}

TEST_F(BoosterBattleTest, FiringAgainLengthensARunningEffectAndRestartsAnEndedOne) {
    Manager().ApplyBooster(BoosterType::SwordRage);
    Run(240);
    // Fired with 4 s gone, the booster adds its 10 s to the cooldown, giving 20 s, and keeps the
    // elapsed time, so 16 s remain.
    Manager().ApplyBooster(BoosterType::SwordRage);
    EXPECT_EQ(TimerOf(BoosterType::SwordRage, IDBooster::SpeedAttack).Cooldown(), 20.0f);
    EXPECT_NEAR(TimerOf(BoosterType::SwordRage, IDBooster::SpeedAttack).Elapsed(), 4.0f, 1e-4f);

    // 1200 single-precision steps of 1/60 s fall just short of 20 s; the 1201st reaches it.
    Run(1200 - 240);
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
    Run(1);
    EXPECT_FALSE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));

    // The timer has ended, so this firing starts over with 10 s and nothing elapsed; the 20 s are
    // not carried on.
    Manager().ApplyBooster(BoosterType::SwordRage);
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
    EXPECT_EQ(TimerOf(BoosterType::SwordRage, IDBooster::SpeedAttack).Cooldown(), 10.0f);
    EXPECT_EQ(TimerOf(BoosterType::SwordRage, IDBooster::SpeedAttack).Elapsed(), 0.0f);
    Run(600);
    EXPECT_FALSE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));

    // Three firings reused a single timer instead of adding one apiece.
    const Boostable::BoosterTable& timers = control->GetBoostable()->Boosters();
    ASSERT_EQ(timers.size(), 1u);
    EXPECT_EQ(timers[0].second.size(), 1u);
}

TEST_F(BoosterBattleTest, SharedEffectSwitchGoesOffWhenTheFirstOfTwoBoostersEnds) {
    Manager().ApplyBooster(BoosterType::SpearMadness);
    Manager().ApplyBooster(BoosterType::GoldenSpear);
    // The later amount replaces the earlier one: 3, not 2 + 3 = 5.
    EXPECT_EQ(allyControl.GetBoosterAmount(EntityType::Sword, IDBooster::Damage), 3);

    // The switch is kept per unit kind and effect, without counting who turned it on. At 300 steps
    // SpearMadness ends and clears it, though GoldenSpear still has 5 s to count.
    Run(300);
    EXPECT_FALSE(IsOn(EntityType::Sword, IDBooster::Damage));
    EXPECT_TRUE(control->GetBoostable()->FindBooster(BoosterType::GoldenSpear, IDBooster::Damage)->IsCounting());
    Run(300);
    EXPECT_FALSE(IsOn(EntityType::Sword, IDBooster::Damage));
    EXPECT_FALSE(control->GetBoostable()->FindBooster(BoosterType::GoldenSpear, IDBooster::Damage)->IsCounting());
}

TEST_F(BoosterBattleTest, ProviderAsksForOneAllyUnitAtItsSpawnPointUnlessTheArmyIsFull) {
    armyFull = true;
    Manager().ApplyBooster(BoosterType::Griffon);
    EXPECT_TRUE(created.empty());

    armyFull = false;
    Manager().ApplyBooster(BoosterType::Griffon);
    // One unit is asked for despite the amount of 5, and no position is given. This element has no
    // duration, and nothing enters the timer table.
    EXPECT_EQ(created, (std::vector<Created>{{EntityType::Giant, FactionType::Ally, std::nullopt}}));
    EXPECT_TRUE(control->GetBoostable()->Boosters().empty());
}

TEST_F(BoosterBattleTest, HealthElementHealsTheAllyStatueByAPercentOfItsMaximum) {
    // 1000 minus 500 leaves 500, and one heal of 300 makes 800. Two more would reach 1400, but the
    // health stops at its maximum.
    statueHealth->SetMaxHealth(1000.0f);
    statueHealth->TakeDamage(500.0f);
    Manager().ApplyBooster(BoosterType::Healer);
    EXPECT_EQ(healed, (std::vector<std::pair<FactionType, std::int32_t>>{{FactionType::Ally, 30}}));
    EXPECT_FLOAT_EQ(statueHealth->GetCurrentHealth(), 800.0f);

    Manager().ApplyBooster(BoosterType::Healer);
    Manager().ApplyBooster(BoosterType::Healer);
    EXPECT_FLOAT_EQ(statueHealth->GetCurrentHealth(), 1000.0f);
}

TEST_F(BoosterBattleTest, UnknownEffectsAreSkippedAndUnknownTargetsSwitchAnUnreadKind) {
    Manager().ApplyBooster(BoosterType::StatueTurret);
    // The text Griffin matches no target, so the effect lands on the Unknown kind, while fly is
    // dropped without a timer. That leaves one timer.
    EXPECT_TRUE(IsOn(EntityType::Unknown, IDBooster::LaserAttack));
    EXPECT_FALSE(IsOn(EntityType::Statue, IDBooster::LaserAttack));
    EXPECT_EQ(control->GetBoostable()->Boosters().at(0).second.size(), 1u);
}

TEST_F(BoosterBattleTest, ElementWithoutItsEffectFailsTheFiringAfterTheElementsBeforeIt) {
    try {
        Manager().ApplyBooster(BoosterType::RainArrow);
        FAIL() << "fired";
    } catch (const game::ConfigError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("element 1 of the booster RainArrow has no \"id\""), std::string::npos) << message;
    }
    // Elements are applied in order with no undo: element 0 stays on, and element 2 is never
    // reached.
    EXPECT_TRUE(IsOn(EntityType::Spear, IDBooster::Defense));
    EXPECT_FALSE(IsOn(EntityType::Archer, IDBooster::SpeedAttack));

    EXPECT_THROW(Manager().GetBooster(BoosterType::MinerHarder), game::ConfigError);
    EXPECT_THROW(Manager().ApplyBooster(BoosterType::MinerHarder), game::ConfigError);
}

TEST_F(BoosterBattleTest, ShopManagerReadsTheDocumentButCannotFire) {
    DefaultBoosterManager shop(*config);
    EXPECT_EQ(shop.GetBooster(BoosterType::SwordRage).Name(), "Rage");
    EXPECT_EQ(shop.GetBooster(BoosterType::SwordRage).Price(), 10);
    // Made from a configuration alone, this manager has no booster control to start effects on,
    // which is a logic error and not a configuration one.
    EXPECT_THROW(shop.ApplyBooster(BoosterType::SwordRage), std::logic_error);

    config->SetDefaultString("entity_booster", R"({"boosters": [{"type": "Dragon"}]})");
    // The document is read in the constructor, so that is where the error appears. Braces are
    // needed, because with parentheses the statement would declare a pointer named config.
    EXPECT_THROW(DefaultBoosterManager{*config}, game::ConfigError);
}

TEST_F(BoosterBattleTest, BattleManagerNeedsABoosterControlWithItsBoostable) {
    DefaultEntityManager empty(view, nullptr, {}, nullptr, nullptr, nullptr, true);
    EXPECT_THROW(DefaultBoosterManager(empty, {}), std::logic_error);

    DefaultEntityManager bare(view, nullptr, {}, nullptr, nullptr, nullptr, true);
    platform::GameObject* object = platform::GameObject::Create("Bare", &view->transform());
    object->AddComponent<Updater>();
    bare.AddEntity(*object->AddComponent<BoosterControl>());
    EXPECT_THROW(DefaultBoosterManager(bare, {}), std::logic_error);
}

TEST_F(BoosterBattleTest, ProgressStopsReachingAManagerThatIsGone) {
    Manager().ApplyBooster(BoosterType::SwordRage);
    Run(10);
    // The timer belongs to the booster control and does not need the manager to exist. At 20 of
    // 600 steps the effect is still on, and the reports stay at 10.
    manager.reset();
    Run(10);
    EXPECT_EQ(progress.size(), 10u);
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
}

TEST_F(BoosterBattleTest, TemplateBuiltControlIsFoundAndWired) {
    // The template names its components by text, so the types must be registered before it is
    // used.
    RegisterWorldComponents();
    RegisterStrategyComponents();
    // Here BoosterControl comes before Boostable, the reverse of the fixture, and the pair must
    // still be found.
    const auto prefab = platform::Prefab::Parse(
        R"({"name": "Boosters", "components": [{"type": "Updater"}, {"type": "BoosterControl"}, {"type": "Boostable"}]})",
        "Boosters.json");
    platform::GameObject* object = platform::Instantiate(*prefab, &view->transform());
    DefaultEntityManager battle(view, nullptr, {}, nullptr, nullptr, nullptr, true);
    battle.Managers().control = &allyControl;
    battle.Services().config = config.get();
    battle.AddEntity(*object->GetComponent<BoosterControl>());
    battle.AddActivity(std::make_unique<UpdateActivity>(battle));

    std::vector<float> reported;
    DefaultBoosterManager templated(battle, [&](BoosterType, float value) { reported.push_back(value); });
    templated.ApplyBooster(BoosterType::SwordRage);
    // The second world shares allyControl, and the fixture's own manager was not made in this
    // test, so the switch was set through the templated control.
    EXPECT_TRUE(IsOn(EntityType::Sword, IDBooster::SpeedAttack));
    battle.Step(kStep);
    EXPECT_EQ(reported.size(), 1u);
}

}  // namespace
}  // namespace engine
