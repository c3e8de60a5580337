/*
 * Checks the life of an entity in its world, from registration and lookup to killing and
 * destruction. Make builds an entity without registering it, while Spawn also adds it to the
 * fixture's world. Adding writes the entity's places into its Index, slot 0 for the world's list
 * and further slots for its class lists. KillMe only marks the entity and informs destroy
 * listeners; ProcessDestroy later runs its triggers, unregisters it and destroys its scene object.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manager/KillBookkeeping.h"
#include "engine/world/CollisionDetector.h"
#include "engine/world/HasBehavior.h"
#include "engine/world/WorldTestSupport.h"

namespace engine::test {
namespace {

using EntityWorld = WorldTest;

TEST_F(EntityWorld, RegisteringTwiceChangesNothing) {
    Sword& sword = Spawn<Sword>("Sword");
    EXPECT_EQ(sword.EntityManager(), &world);
    EXPECT_EQ(sword.Index().Get(0), 0);

    EXPECT_FALSE(world.AddEntity(sword));
    EXPECT_EQ(world.Entities(), std::vector<Entity*>{&sword});
    EXPECT_EQ(world.FindEntities<Sword>().size(), 1u);

    DefaultEntityManager other(view, nullptr, {}, nullptr, nullptr, nullptr, true);
    EXPECT_FALSE(other.AddEntity(sword)) << "an entity belongs to one world at a time";
    EXPECT_TRUE(other.Entities().empty());
}

// The last entity fills the gap, so C moves from place 2 to 0 while B stays at 1. The list thus
// loses its registration order, and the moved entity's Index must be rewritten or its own removal
// would later be refused.
TEST_F(EntityWorld, RemovalSwapsTheLastEntityIn) {
    Sword& a = Spawn<Sword>("A");
    Sword& b = Spawn<Sword>("B");
    Sword& c = Spawn<Sword>("C");

    ASSERT_TRUE(world.RemoveEntity(a));
    EXPECT_EQ(world.Entities(), (std::vector<Entity*>{&c, &b}));
    EXPECT_EQ(c.Index().Get(0), 0);
    EXPECT_EQ(b.Index().Get(0), 1);
    EXPECT_EQ(a.Index().Get(0), -1);
    EXPECT_EQ(a.EntityManager(), nullptr);
    // The class lists are swapped the same way, each with its own index slot.
    EXPECT_EQ(world.FindEntities<Soldier>(), (std::vector<Entity*>{&c, &b}));
    EXPECT_EQ(c.Index().Get(1), 0);
    EXPECT_EQ(c.Index().Get(2), 0);

    EXPECT_FALSE(world.RemoveEntity(a)) << "no longer registered";
    EXPECT_EQ(world.Entities().size(), 2u);
}

// The stranger was never registered, but its index is set to 0, the place that holds A. Removal
// has to compare the entity found there with the one it was given; going by the index alone would
// drop A.
TEST_F(EntityWorld, RemovalRefusesAnEntityThatIsNotAtItsRecordedPlace) {
    Sword& a = Spawn<Sword>("A");
    Sword& stranger = Make<Sword>("Stranger");
    stranger.Index().Set(0, 0);
    EXPECT_FALSE(world.RemoveEntity(stranger));
    EXPECT_EQ(world.Entities(), std::vector<Entity*>{&a});
}

// A Sword is listed both as a Soldier and as a Sword and fills slots 1 and 2. A Statue has one
// listed class, so its slot 2 stays at -1.
TEST_F(EntityWorld, EntitiesAreFoundByEveryClassOfTheirChain) {
    Sword& sword = Spawn<Sword>("Sword");
    Statue& statue = Spawn<Statue>("Statue");

    EXPECT_EQ(world.FindEntities<Soldier>(), std::vector<Entity*>{&sword});
    EXPECT_EQ(world.FindEntities<Sword>(), std::vector<Entity*>{&sword});
    EXPECT_EQ(world.FindEntities<Statue>(), std::vector<Entity*>{&statue});
    EXPECT_TRUE(world.FindEntities<Entity>().empty()) << "Entity itself is below every chain";
    EXPECT_TRUE(world.FindEntities<Arrow>().empty());
    EXPECT_EQ(sword.Index().Get(1), 0);
    EXPECT_EQ(sword.Index().Get(2), 0);
    EXPECT_EQ(statue.Index().Get(1), 0);
    EXPECT_EQ(statue.Index().Get(2), -1);

    const auto& factions = world.FindComponents<FactionComponent>();
    ASSERT_EQ(factions.size(), 2u);
    EXPECT_EQ(factions[0], sword.gameObject().GetComponent<FactionComponent>());
    EXPECT_EQ(world.FindComponents<Updater>().size(), 2u);
    EXPECT_TRUE(world.FindComponents<HasBehavior>().empty());
    EXPECT_TRUE(world.FindComponents<CollisionDetector>().empty()) << "only four component kinds are listed";
}

TEST_F(EntityWorld, TheListsAreLiveAndEmptyAgainAfterDestruction) {
    Sword& sword = Spawn<Sword>("Sword");
    // A reference, not a copy: the same list is read again after the destruction pass and must
    // have emptied by then.
    const auto& live = world.FindEntities<Sword>();
    EXPECT_EQ(live.size(), 1u);

    Arrow& arrow = Spawn<Arrow>("Arrow");
    arrow.KillMe();
    sword.KillMe();
    world.ProcessDestroy();

    EXPECT_TRUE(live.empty());
    EXPECT_TRUE(world.FindEntities<Soldier>().empty());
    EXPECT_TRUE(world.FindEntities<Arrow>().empty());
    EXPECT_TRUE(world.FindComponents<FactionComponent>().empty());
    EXPECT_TRUE(world.Entities().empty());
}

// The last constructor argument switches the class lists off. Lookups then test the registered
// entities themselves, so asking for Entity finds both units, where the cached world finds none.
TEST_F(EntityWorld, WithoutTheCacheFindingScansTheRegisteredEntities) {
    DefaultEntityManager scanning(view, nullptr, {}, nullptr, nullptr, nullptr, false);
    Sword& sword = Make<Sword>("Sword");
    Statue& statue = Make<Statue>("Statue");
    ASSERT_TRUE(scanning.AddEntity(sword));
    ASSERT_TRUE(scanning.AddEntity(statue));
    Make<Sword>("Unregistered");

    EXPECT_EQ(scanning.FindEntities<Soldier>(), std::vector<Entity*>{&sword});
    EXPECT_EQ(scanning.FindEntities<Entity>(), (std::vector<Entity*>{&sword, &statue}));
    EXPECT_EQ(scanning.FindComponents<FactionComponent>().size(), 2u);
    EXPECT_EQ(sword.Index().Get(1), -1) << "no class lists are kept";
    scanning.RemoveEntity(sword);
    scanning.RemoveEntity(statue);
}

TEST_F(EntityWorld, AnEntityClassThatDidNotDeclareItsBaseIsRefused) {
    Undeclared& entity = Make<Undeclared>("Undeclared");
    EXPECT_THROW(world.AddEntity(entity), std::logic_error);
}

// An enemy soldier's death goes to the enemy formation manager and, by entity type, to the level
// manager; an ally's goes to the allied formation manager. The unaligned sword and the statue
// appear in no list. Single entries also show that the second KillMe informed no one.
TEST_F(EntityWorld, KillingMarksOnceAndTheKillBookkeepingTellsTheFormationAndLevelManagers) {
    world.AddDestroyListener(std::make_unique<KillBookkeeping>());
    RecordingLevelManager level;
    RecordingPositionManager allies;
    RecordingPositionManager enemies;
    world.Managers().level = &level;
    world.Managers().position = &allies;
    world.Managers().enemyPosition = &enemies;

    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy);
    enemy.SetType(EntityType::SwordEnemy);
    Sword& ally = Spawn<Sword>("Ally", FactionType::Ally);
    Sword& unaligned = Spawn<Sword>("Unaligned", FactionType::Unknown);
    Statue& statue = Spawn<Statue>("Statue", FactionType::Enemy);

    EXPECT_TRUE(enemy.KillMe());
    EXPECT_FALSE(enemy.KillMe()) << "a life ends once";
    EXPECT_TRUE(ally.KillMe());
    EXPECT_TRUE(unaligned.KillMe());
    EXPECT_TRUE(statue.KillMe());

    EXPECT_EQ(enemies.removed, std::vector<Entity*>{&enemy});
    EXPECT_EQ(level.removedEnemies, std::vector<EntityType>{EntityType::SwordEnemy});
    EXPECT_EQ(allies.removed, std::vector<Entity*>{&ally});
    // Still registered and listed until the destruction pass.
    EXPECT_FALSE(enemy.IsAlive());
    EXPECT_EQ(world.Entities().size(), 4u);
    EXPECT_EQ(world.FindEntities<Sword>().size(), 3u);

    world.ProcessDestroy();
    EXPECT_TRUE(world.Entities().empty());
}

TEST_F(EntityWorld, ResurrectOnlyRevivesTheDead) {
    Sword& sword = Spawn<Sword>("Sword");
    EXPECT_FALSE(sword.Resurrect());
    sword.KillMe();
    EXPECT_TRUE(sword.Resurrect());
    EXPECT_TRUE(sword.IsAlive());
}

// The triggers run while the entity still has its manager, and the updater's end callback comes
// after both of them.
TEST_F(EntityWorld, DestructionRunsTriggersBackwardsThenUnregistersAndDestroysTheObject) {
    Sword& sword = Spawn<Sword>("Sword");
    std::vector<std::string> log;
    auto* first = sword.gameObject().AddComponent<ScriptedKillTrigger>();
    auto* second = sword.gameObject().AddComponent<ScriptedKillTrigger>();
    first->onTrigger = [&] { log.push_back(sword.EntityManager() ? "first, registered" : "first, gone"); };
    second->onTrigger = [&] { log.push_back("second"); };
    UpdaterOf(sword).OnEnd([&] { log.push_back("end"); });
    // This reference does not keep the object alive and turns false once it is gone. The
    // zero-length engine frame below lets the engine finish the destruction before the check.
    platform::Ref<platform::GameObject> object(&sword.gameObject());

    sword.KillMe();
    world.ProcessDestroy();
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first, registered", "end"}));
    EXPECT_TRUE(world.Entities().empty());

    engine.Frame(0.0f);
    EXPECT_FALSE(object) << "an entity that is not pooled loses its scene object";
}

// The bystander is marked while the pass is already running and stays listed, dead but registered,
// until the second pass. A trigger can thus kill others without changing the set being worked
// through.
TEST_F(EntityWorld, AKillDuringTheDestructionPassWaitsForTheNextPass) {
    Sword& victim = Spawn<Sword>("Victim");
    Sword& bystander = Spawn<Sword>("Bystander");
    victim.gameObject().AddComponent<ScriptedKillTrigger>()->onTrigger = [&] { bystander.KillMe(); };

    victim.KillMe();
    world.ProcessDestroy();
    EXPECT_EQ(world.Entities(), std::vector<Entity*>{&bystander});
    EXPECT_FALSE(bystander.IsAlive());

    world.ProcessDestroy();
    EXPECT_TRUE(world.Entities().empty());
}

// The doomed unit is already marked when its object vanishes, so it must leave the pending kills
// as well as the lists. The later pass would otherwise meet an entity that no longer exists.
TEST_F(EntityWorld, AnObjectDestroyedOutsideTheProtocolLeavesTheWorld) {
    Sword& doomed = Spawn<Sword>("Doomed");
    Sword& other = Spawn<Sword>("Other");
    doomed.KillMe();
    platform::DestroyImmediate(&doomed.gameObject());

    EXPECT_EQ(world.Entities(), std::vector<Entity*>{&other});
    EXPECT_EQ(world.FindEntities<Sword>(), std::vector<Entity*>{&other});
    world.ProcessDestroy();
    EXPECT_EQ(world.Entities(), std::vector<Entity*>{&other});
}

// The inner block ends the world before the unit. The unit's manager must be cleared then, since
// another world refuses a unit that still belongs to one; the unit itself stays alive, so KillMe
// succeeds.
TEST_F(EntityWorld, EntitiesOutlivingTheirWorldAreLetGo) {
    Sword* sword = nullptr;
    {
        DefaultEntityManager shortLived(view, nullptr, {}, nullptr, nullptr, nullptr, true);
        sword = &Make<Sword>("Sword");
        ASSERT_TRUE(shortLived.AddEntity(*sword));
    }
    EXPECT_EQ(sword->EntityManager(), nullptr);
    EXPECT_TRUE(world.AddEntity(*sword));
    EXPECT_TRUE(sword->KillMe());
}

// The component knows its entity before registration, but its EntityManager is null until the
// entity joins a world. KillMe and Resurrect called on the component change the entity's own
// state.
TEST_F(EntityWorld, ComponentsReachTheirEntityAndItsWorld) {
    Sword& sword = Make<Sword>("Sword");
    auto& faction = *sword.gameObject().GetComponent<FactionComponent>();
    EXPECT_EQ(faction.GetEntity(), &sword);
    EXPECT_EQ(faction.EntityManager(), nullptr);
    world.AddEntity(sword);
    EXPECT_EQ(faction.EntityManager(), &world);
    faction.KillMe();
    EXPECT_FALSE(faction.IsAlive());
    faction.Resurrect();
    EXPECT_TRUE(sword.IsAlive());
}

}  // namespace
}  // namespace engine::test
