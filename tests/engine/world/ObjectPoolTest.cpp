/*
 * Follows copies of prefab templates as they are handed out, retired and handed out again. A
 * PoolableProvider loads a template and obtains its copies through the world's pool manager, which
 * makes a pool on first use. Retiring a registered copy through KillMe and ProcessDestroy switches
 * it off and returns it to its pool. The Index in ComponentPoolIndexer is a copy's place among
 * those in use, and -1 once it is back.
 */
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/combat/DamageReceiver.h"
#include "engine/combat/Health.h"
#include "engine/world/ComponentPool.h"
#include "engine/world/ComponentPoolIndexer.h"
#include "engine/world/DefaultPoolManager.h"
#include "engine/world/Poolable.h"
#include "engine/world/PoolableProvider.h"
#include "engine/world/WorldComponents.h"
#include "engine/world/WorldTestSupport.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"

namespace engine::test {
namespace {

class ObjectPools : public WorldTest {
protected:
    // Runs before the members below, which load templates.
    bool Prepare() {
        RegisterWorldComponents();
        auto& registry = platform::ComponentRegistry::Instance();
        registry.Register<Arrow>("TestArrow");
        registry.Register<Statue>("TestStatue");
        registry.Register<FactionComponent>("FactionComponent");
        registry.Register<DamageReceiver>("DamageReceiver");
        registry.Register<Health>("Health");
        UseTestData(engine, "world");
        return true;
    }

    ComponentPool<Entity>* ArrowPool() {
        // Null until the first arrow is asked for. The cast is unchecked and relies on the world's
        // pool manager being a DefaultPoolManager.
        return static_cast<DefaultPoolManager&>(world.PoolManager()).FindPool("Arrow");
    }

    // Only for pooled copies: an entity without Poolable has no indexer, and this would
    // dereference null.
    static int IndexOf(Entity& copy) { return copy.gameObject().GetComponent<ComponentPoolIndexer>()->Index; }

    // Registers, kills and runs the destruction pass, as a projectile's life ends.
    void Retire(Entity& copy) {
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_TRUE(world.AddEntity(copy));
        copy.KillMe();
        world.ProcessDestroy();
    }

    // Members are initialised in declaration order, so this must stay above the provider.
    // Otherwise the template would load before its component types and the test data were set up.
    bool prepared = Prepare();
    PoolableProvider arrows{"Prefabs/Entities/Arrow"};
};

// One arrow lives twice. The second request returns the same object, alive and active again, with
// its faction changed from Enemy to Ally and the capacity still 1.
TEST_F(ObjectPools, ADeadArrowIsHandedOutAgain) {
    EXPECT_EQ(ArrowPool(), nullptr) << "pools are made on first use";
    Entity* first = arrows.CreateInstance(world, FactionType::Enemy, nullptr);

    ASSERT_NE(ArrowPool(), nullptr);
    EXPECT_EQ(ArrowPool()->Capacity(), 1u);
    EXPECT_TRUE(first->gameObject().activeSelf());
    EXPECT_EQ(first->gameObject().transform().parent(), &view->transform()) << "projectiles fly under the battle root";
    EXPECT_TRUE(first->gameObject().GetComponent<Poolable>()->InstantiatedFromPool());
    // The mark belongs to the copy; the template it came from must stay unmarked.
    EXPECT_FALSE(arrows.Template()->gameObject().GetComponent<Poolable>()->InstantiatedFromPool());
    EXPECT_EQ(IndexOf(*first), 0);
    EXPECT_EQ(first->EntityManager(), nullptr) << "the shooter registers it";

    const auto& faction = *first->gameObject().GetComponent<FactionComponent>();
    EXPECT_EQ(faction.Faction(), FactionType::Enemy);
    EXPECT_EQ(faction.Receiver(), ReceiverType::NotReceiver);
    EXPECT_EQ(faction.GetDamageReceiver(), first->gameObject().GetComponent<DamageReceiver>());
    EXPECT_EQ(faction.GetHealth(), first->gameObject().GetComponent<Health>());

    Retire(*first);
    EXPECT_FALSE(first->gameObject().activeSelf());
    EXPECT_EQ(IndexOf(*first), -1);
    EXPECT_TRUE(world.Entities().empty());

    Entity* second = arrows.CreateInstance(world, FactionType::Ally, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_TRUE(second->IsAlive());
    EXPECT_TRUE(second->gameObject().activeSelf());
    EXPECT_EQ(ArrowPool()->Capacity(), 1u);
    EXPECT_EQ(second->gameObject().GetComponent<FactionComponent>()->Faction(), FactionType::Ally);
    EXPECT_TRUE(world.AddEntity(*second)) << "a returned copy is registered afresh";
}

// The copies take places 0 and 1. Retiring the first moves the second from 1 to 0, so an index is
// valid only until the next return. Capacity counts idle copies too and stays at 2, while
// ActiveCount falls to 0.
TEST_F(ObjectPools, ArrowsInFlightTogetherEachGetACopy) {
    Entity* first = arrows.CreateInstance(world, FactionType::Ally, nullptr);
    Entity* second = arrows.CreateInstance(world, FactionType::Ally, nullptr);
    ASSERT_NE(first, second);
    EXPECT_EQ(ArrowPool()->Capacity(), 2u);
    EXPECT_EQ(IndexOf(*second), 1);

    Retire(*first);
    EXPECT_EQ(IndexOf(*second), 0) << "the last copy handed out moves into the freed place";
    EXPECT_EQ(IndexOf(*first), -1);
    EXPECT_EQ(ArrowPool()->ActiveCount(), 1u);

    Retire(*second);
    EXPECT_EQ(ArrowPool()->ActiveCount(), 0u);
    EXPECT_EQ(ArrowPool()->Capacity(), 2u);
}

// The request for BigArrow is served by the existing pool "Arrow" and yields a copy of the first
// template. Two templates that share a pool therefore cannot both keep their own look.
TEST_F(ObjectPools, TheFirstTemplateSeenFixesItsPool) {
    arrows.CreateInstance(world, FactionType::Ally, nullptr);
    PoolableProvider bigArrows("Prefabs/Entities/BigArrow");
    Entity* copy = bigArrows.CreateInstance(world, FactionType::Ally, nullptr);
    EXPECT_EQ(copy->gameObject().name(), "Arrow");
    EXPECT_EQ(ArrowPool()->Capacity(), 2u);
}

// Without Poolable, two requests give two separate objects with no indexer, and retiring one
// destroys it while the other stays active.
TEST_F(ObjectPools, AnEntityWithoutPoolableIsMadeFreshAndDestroyedForGood) {
    Entity& rock = *engine.resources().LoadTemplate("Prefabs/Entities/Rock").GetComponent<Entity>();
    Entity* a = world.PoolManager().Instantiate(rock);
    Entity* b = world.PoolManager().Instantiate(rock);
    ASSERT_NE(a, b);
    EXPECT_TRUE(a->gameObject().activeSelf());
    EXPECT_EQ(a->gameObject().GetComponent<ComponentPoolIndexer>(), nullptr);

    platform::Ref<platform::GameObject> object(&a->gameObject());
    Retire(*a);
    engine.Frame(0.0f);
    EXPECT_FALSE(object);
    EXPECT_TRUE(b->gameObject().activeSelf());
}

TEST_F(ObjectPools, APoolReservesCopiesAhead) {
    ComponentPool<Entity> pool("Prefabs/Entities/Arrow", &view->transform());
    pool.Reserve(3);
    EXPECT_EQ(pool.Capacity(), 3u);
    EXPECT_EQ(pool.ActiveCount(), 0u);
    Entity* copy = pool.Instantiate();
    EXPECT_EQ(pool.Capacity(), 3u);
    // Reserve names a total, not an addition, and does not shrink: asking for 2 with 3 present
    // changes nothing.
    pool.Reserve(2);
    EXPECT_EQ(pool.Capacity(), 3u);
    pool.Destroy(*copy);
    EXPECT_FALSE(copy->gameObject().activeSelf());
}

// The errors arise at different moments. A template without an entity, or a missing one, fails
// when the provider is constructed; the nameless one loads and fails only when a copy is
// requested.
TEST_F(ObjectPools, BadTemplatesAndStrayCopiesAreClearErrors) {
    try {
        PoolableProvider none("Prefabs/Entities/Decoration");
        FAIL() << "a template without an entity cannot be pooled";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("Prefabs/Entities/Decoration"), std::string::npos) << e.what();
    }
    EXPECT_THROW(PoolableProvider("Prefabs/Entities/Missing"), platform::ResourceError);

    PoolableProvider nameless("Prefabs/Entities/Nameless");
    EXPECT_THROW(nameless.CreateInstance(world, FactionType::Ally, nullptr), std::logic_error);

    ComponentPool<Entity> pool("Prefabs/Entities/Arrow");
    Entity* stranger = arrows.CreateInstance(world, FactionType::Ally, nullptr);
    // The stranger came from the manager's pool, not this one. Its index alone looks plausible, so
    // the pool must check ownership before changing anything.
    EXPECT_THROW(pool.Destroy(*stranger), std::logic_error);
    EXPECT_EQ(IndexOf(*stranger), 0) << "the refused copy is left as it was";
}

}  // namespace
}  // namespace engine::test
