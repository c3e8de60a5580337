/*
 * Checks how an EntityProvider turns the template of one kind into configured units. The fixture
 * registers the component classes and selects the "strategy" test data first, because building a
 * provider already loads its template. The tests then pass a numeric record either to
 * CreateInstance, which copies the template, or to SetDefaultConfig, which writes into an entity
 * that exists. Both end in the same components, so the results are read back from the faction,
 * health, skin and weapon of the object. The static path and receiver tables are checked without a
 * provider.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/behavior/BehaviorComponents.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/DamageReceiver.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/combat/Shootable.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/entities/Soldier.h"
#include "engine/strategy/EntityCreator.h"
#include "engine/strategy/EntityProvider.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "vocabulary/EntityKind.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

// Adds nothing to Soldier; it is a concrete class that can be registered by name, so a template
// can carry it.
class ProducedSoldier final : public Soldier {
    ENGINE_ENTITY_CLASS(ProducedSoldier, Soldier)
};

// The plain counterpart for things that are not soldiers; the statue test also attaches it
// directly.
class ProducedEntity final : public Entity {
    ENGINE_ENTITY_CLASS(ProducedEntity, Entity)
};

class EntityProviderTest : public test::WorldTest {
protected:
    // The registry is one shared instance while gtest builds a new fixture for each test, so the
    // same names are registered again whenever several tests run in one process.
    EntityProviderTest() {
        test::RegisterUnitTemplateComponents();
        RegisterBehaviorComponents();
        auto& registry = platform::ComponentRegistry::Instance();
        registry.Register<ProducedSoldier>("ProducedSoldier");
        registry.Register<ProducedEntity>("ProducedEntity");
        test::UseTestData(engine, "strategy");
    }

    // The numbers differ from one another so that a mixed-up field shows: 140 is read back as
    // maximum health, 5 and 9 as the damage amounts, 18 as the charge amount, 2.5 as walking
    // speed, 1.1 as shooting speed and 6 as range.
    const EntityCreator sword{"Sword", 140, {5, 9}, 18, 2.5f, 1.1f, 6, 125, 4};
};

TEST_F(EntityProviderTest, MakesAConfiguredUnregisteredCopyOfItsKind) {
    EntityProvider provider(EntityType::Sword);
    Entity* unit = provider.CreateInstance(world, FactionType::Enemy, &sword);
    ASSERT_NE(unit, nullptr);
    // Were the template itself handed out, configuring this unit would change the source of later
    // copies.
    ASSERT_NE(unit, provider.Template());
    platform::GameObject& object = unit->gameObject();

    EXPECT_EQ(unit->Type(), EntityType::Sword);
    // Creating a unit does not register it: it has no manager and the world stays empty until the
    // caller adds it.
    EXPECT_EQ(unit->EntityManager(), nullptr);
    EXPECT_TRUE(world.Entities().empty());

    auto& faction = *object.GetComponent<FactionComponent>();
    EXPECT_EQ(faction.Faction(), FactionType::Enemy);
    // The enemy side replaces the template's skin, whereas an ally keeps it, as the miner test
    // shows.
    EXPECT_EQ(object.GetComponent<SkeletalAnimation>()->Skin(), "Enemy0");
    EXPECT_EQ(faction.Receiver(), ReceiverType::Soldier);
    // The faction component holds pointers to its neighbours; they must lead to the components of
    // this copy, or damage would land on another object.
    EXPECT_EQ(faction.GetDamageReceiver(), object.GetComponent<DamageReceiver>());
    EXPECT_EQ(faction.GetHealth(), object.GetComponent<Health>());

    EXPECT_FLOAT_EQ(object.GetComponent<Move>()->Speed(), 2.5f);
    EXPECT_EQ(object.GetComponent<Soldiering>()->State(), SoldierState::Idle);
    EXPECT_FLOAT_EQ(object.GetComponent<Health>()->MaxHealth(), 140.0f);
    EXPECT_FLOAT_EQ(object.GetComponent<DamageDealer>()->Range(), 6.0f);
    const auto& shootable = *object.GetComponent<Shootable>();
    EXPECT_FLOAT_EQ(shootable.Speed(), 1.1f);
    // Exact comparison works here because 5 and 9 have exact float values.
    EXPECT_EQ(shootable.Amount(), (std::vector<float>{5.0f, 9.0f}));
    EXPECT_FLOAT_EQ(shootable.ChargeAmount(), 18.0f);

    // The template keeps its own values; each copy is new.
    EXPECT_FLOAT_EQ(provider.Template()->gameObject().GetComponent<Move>()->Speed(), 7.0f);
    EXPECT_NE(provider.CreateInstance(world, FactionType::Ally, &sword), unit);
}

TEST_F(EntityProviderTest, SkipsWhatTheEntityDoesNotCarry) {
    EntityProvider provider(EntityType::Miner);
    // The record is the swordsman's although the kind is Miner: the numbers are applied to
    // whatever components are there, and the missing ones are passed over without an error.
    Entity* miner = provider.CreateInstance(world, FactionType::Ally, &sword);
    const auto& faction = *miner->gameObject().GetComponent<FactionComponent>();
    EXPECT_EQ(faction.Faction(), FactionType::Ally);
    EXPECT_EQ(faction.Receiver(), ReceiverType::Other);
    // With no Health or DamageReceiver to link, both pointers stay null, so code that reads them
    // has to allow for that.
    EXPECT_EQ(faction.GetHealth(), nullptr);
    EXPECT_EQ(faction.GetDamageReceiver(), nullptr);
    // An ally keeps the skin of its template.
    EXPECT_EQ(miner->gameObject().GetComponent<SkeletalAnimation>()->Skin(), "Up0");
}

TEST_F(EntityProviderTest, ConfiguresAnEntityOfTheBattleTemplateInPlace) {
    // Built by hand rather than by a provider, to show that SetDefaultConfig also accepts an
    // entity it did not make. The components are attached before the call, since it can only fill
    // in what it finds.
    platform::GameObject* statue = platform::GameObject::Create("EnemyStatue", &view->transform());
    auto* entity = statue->AddComponent<ProducedEntity>();
    entity->SetType(EntityType::Statue);
    statue->AddComponent<FactionComponent>();
    statue->AddComponent<Updater>();
    auto* health = statue->AddComponent<Health>();
    auto* skin = statue->AddComponent<SkeletalAnimation>();
    // Set beforehand to show that the enemy side leaves a statue's skin alone, unlike the
    // swordsman's, which becomes "Enemy0".
    skin->SetSkin("statue3");

    EntityProvider provider(EntityType::Statue);
    const EntityCreator record{"Statue", 4000, {60, 90}, 0, 0.0f, 1.0f, 12, 0, 0};
    provider.SetDefaultConfig(FactionType::Enemy, *entity, &record);
    const auto& faction = *statue->GetComponent<FactionComponent>();
    EXPECT_EQ(faction.Faction(), FactionType::Enemy);
    EXPECT_EQ(faction.Receiver(), ReceiverType::Statue);
    EXPECT_EQ(faction.GetHealth(), health);
    EXPECT_FLOAT_EQ(health->MaxHealth(), 4000.0f);
    EXPECT_EQ(skin->Skin(), "statue3");
}

TEST_F(EntityProviderTest, TablesCoverEveryProducibleKindAndNothingElse) {
    for (const EntityType kind : ProducedKinds) {
        // EntityPath returns an optional, so the comparison also fails when a kind has no path.
        // Giant, for example, must give "Prefabs/Entities/Giant".
        EXPECT_EQ(EntityProvider::EntityPath(kind), "Prefabs/Entities/" + std::string(ToString(kind)));
        EXPECT_TRUE(EntityProvider::EntityReceiver(kind).has_value()) << ToString(kind) << " would take no damage";
    }
    EXPECT_EQ(EntityProvider::EntityReceiver(EntityType::Statue), ReceiverType::Statue);
    // NotReceiver is a value held in the optional and differs from an empty one, which means that
    // the table does not know the kind.
    EXPECT_EQ(EntityProvider::EntityReceiver(EntityType::ArcherTower), ReceiverType::NotReceiver);
    EXPECT_EQ(EntityProvider::EntityReceiver(EntityType::MinerEnemy), ReceiverType::Other);
    EXPECT_EQ(EntityProvider::EntityReceiver(EntityType::GiantEnemy), ReceiverType::Soldier);
    for (const EntityType kind : {EntityType::Mine, EntityType::Unknown}) {
        EXPECT_FALSE(EntityProvider::EntityPath(kind).has_value());
        EXPECT_FALSE(EntityProvider::EntityReceiver(kind).has_value());
    }
}

TEST_F(EntityProviderTest, FaultsAreNamed) {
    // The constructor throws before a provider exists. FAIL returns from the test, so reaching it
    // is reported as a failure and not caught below.
    try {
        EntityProvider provider(EntityType::Mine);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("Mine"));
    }
    // Giant does have a path, so the fault arises later than for Mine and must name the template
    // instead of just the kind.
    try {
        EntityProvider provider(EntityType::Giant);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("Prefabs/Entities/Giant"));
    }
    EXPECT_THROW(EntityProvider(EntityType::Archer), platform::ResourceError);

    EntityProvider provider(EntityType::Sword);
    try {
        provider.CreateInstance(world, FactionType::Ally, nullptr);
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_THAT(error.what(), HasSubstr("Sword"));
    }

    // A unit that shoots needs a lowest and a highest damage; nothing is changed without them.
    const EntityCreator oneDamage{"Sword", 50, {7}, 0, 1.0f, 1.0f, 1, 1, 1};
    // A valid setup comes first, as Ally with 140 health, so that a half-applied second call would
    // be visible.
    Entity* unit = provider.CreateInstance(world, FactionType::Ally, &sword);
    try {
        provider.SetDefaultConfig(FactionType::Enemy, *unit, &oneDamage);
        FAIL();
    } catch (const std::logic_error& error) {
        EXPECT_THAT(error.what(), HasSubstr("damage"));
    }
    // Had the damage check come after the first writes, the unit would now be an Enemy or have 50
    // health.
    EXPECT_EQ(unit->gameObject().GetComponent<FactionComponent>()->Faction(), FactionType::Ally);
    EXPECT_FLOAT_EQ(unit->gameObject().GetComponent<Health>()->MaxHealth(), 140.0f);
}

}  // namespace
}  // namespace engine
