/*
 * Checks what happens when two entities touch: DamageListener lets projectiles hurt, and
 * EncounterListener lets soldiers start a fight. Contacts arrive in two ways. Some tests give the
 * entities bodies and run frames, so that the physics finds the contact and the world passes it to
 * the listeners added in the constructor. The others call Touch, which hands a contact straight to
 * both listeners and needs no movement, so that many cases can be tried one by one.
 */
#include <optional>

#include <gtest/gtest.h>

#include "CombatTestSupport.h"
#include "engine/behavior/Soldiering.h"
#include "engine/combat/CastDamageDealer.h"
#include "engine/combat/DamageListener.h"
#include "engine/combat/EncounterListener.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/InstantDamageDealer.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/Shootable.h"
#include "engine/components/Move.h"
#include "engine/world/CollisionDetector.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine::combattest {
namespace {

class ContactListeners : public CombatTest {
protected:
    ContactListeners() {
        world.AddListener(std::make_unique<EncounterListener>());
        world.AddListener(std::make_unique<DamageListener>());
    }

    // A body with a trigger box and a contact detector, moving at `velocity`, as units and
    // projectiles are in battle.
    static void AddBody(platform::GameObject& object, platform::Vector2 velocity = {}) {
        auto* body = object.AddComponent<platform::Rigidbody2D>();
        body->SetBodyType(platform::RigidbodyType2D::Dynamic);
        // Without gravity the set velocity is the whole movement, so positions can be worked out
        // from speed and time. As a trigger the box reports contacts but pushes nothing, which
        // lets an arrow go on through an ally.
        body->SetGravityScale(0.0f);
        body->SetVelocity(velocity);
        object.AddComponent<platform::BoxCollider2D>()->SetIsTrigger(true);
        object.AddComponent<CollisionDetector>();
    }

    // A projectile of `faction` that deals 10, with the dealers asked for.
    Arrow& Projectile(FactionType faction, bool instant, bool cast, bool shootable = true) {
        Arrow& arrow = Make<Arrow>("Arrow", faction, {}, 1.0f, [&](platform::GameObject& object) {
            if (instant) object.AddComponent<InstantDamageDealer>();
            if (cast) object.AddComponent<CastDamageDealer>();
            // Equal lower and upper bounds leave no room for chance, so the tests can expect
            // exactly 10.
            if (shootable) object.AddComponent<Shootable>()->SetAmount({10, 10});
        });
        world.AddEntity(arrow);
        return arrow;
    }

    // A swordsman whose behaviour is in `state`, with a melee dealer that records whom it
    // starts fighting.
    Sword& Fighter(FactionType faction, SoldierState state, platform::Vector3 position = {}) {
        Sword& sword = Make<Sword>("Fighter", faction, position, 100.0f, [](platform::GameObject& object) {
            object.AddComponent<MeleeDamageDealer>();
        });
        platform::GameObject& object = sword.gameObject();
        AddBody(object);
        object.AddComponent<HasBody>()->SetBody(&object.transform());
        object.AddComponent<Move>();
        object.AddComponent<Soldiering>()->SetState(state);
        world.AddEntity(sword);
        // Keeps every start in order, repeats included, so a test can also see that a fight began
        // just once.
        Get<MeleeDamageDealer>(sword).SetOnStartFight([this](Entity& enemy) { started.push_back(&enemy); });
        return sword;
    }

    void Touch(Entity& entity, Entity& other) {
        // Delivers the contact in one direction, with `entity` as the one that touches. A test
        // that wants both sides told, as a real contact might do, calls it a second time with the
        // two swapped.
        DamageListener().OnCollisionEntered(entity, other, {}, world);
        EncounterListener().OnCollisionEntered(entity, other, {}, world);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) {
            engine.Frame(1.0f / 60.0f);
            // Entities marked for removal are cleared after each frame, so a spent arrow is gone
            // before the next one and can't strike again.
            world.ProcessDestroy();
        }
    }

    static float Taken(Entity& entity) { return Get<Health>(entity).TakenDamage(); }

    std::vector<Entity*> started;
};

TEST_F(ContactListeners, AnArrowFliesThroughAnAllyAndHitsTheFirstEnemy) {
    Sword& ally = Spawn<Sword>("Ally", FactionType::Ally, {2, 0, 0});
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy, {4, 0, 0});
    Sword& behind = Spawn<Sword>("Behind", FactionType::Enemy, {4.6f, 0, 0});
    for (Sword* sword : {&ally, &enemy, &behind}) AddBody(sword->gameObject());
    // Made without registering it, because the body with its velocity has to be added before the
    // arrow enters the world.
    Arrow& arrow = Make<Arrow>("Arrow", FactionType::Ally, {}, 1.0f, [](platform::GameObject& object) {
        object.AddComponent<InstantDamageDealer>();
        object.AddComponent<Shootable>()->SetAmount({10, 10});
    });
    AddBody(arrow.gameObject(), {6, 0});
    // The player's bonus comes on top of the arrow's own 10, which gives the 12 expected below.
    store->bonusDamage = 2;
    world.AddEntity(arrow);

    // 90 frames are 1.5 s, in which the arrow would cover 9 units at speed 6. That is enough to
    // pass all three soldiers, so the one behind is spared because the arrow stopped, not because
    // time ran out.
    RunFrames(90);

    EXPECT_FLOAT_EQ(Taken(ally), 0.0f);
    EXPECT_FLOAT_EQ(Taken(enemy), 12.0f) << "the shooter's damage and the player's bonus";
    EXPECT_FLOAT_EQ(Taken(behind), 0.0f) << "an arrow hits once";
    EXPECT_TRUE(world.FindEntities<Arrow>().empty()) << "the arrow left the world";
}

TEST_F(ContactListeners, AProjectileHitsOnlyAReceiverOfTheOtherSide) {
    struct Case {
        const char* name;
        FactionType projectileSide;
        bool instant;
        bool cast;
        bool shootable;
        bool targetHasReceiver;
        float taken;
        int falls;
    };
    // The target is always an enemy, so Ally marks a projectile from the other side. A cast hit
    // shows itself by one fall, which is how the case with both dealers proves that just the
    // instant one acted: 10 damage and no fall.
    const Case cases[] = {
        {"instant dealer", FactionType::Ally, true, false, true, true, 10, 0},
        {"cast dealer", FactionType::Ally, false, true, true, true, 10, 1},
        {"both dealers: only the instant one", FactionType::Ally, true, true, true, true, 10, 0},
        {"same side", FactionType::Enemy, true, false, true, true, 0, 0},
        {"no dealer", FactionType::Ally, false, false, true, true, 0, 0},
        {"no shootable", FactionType::Ally, true, true, false, true, 0, 0},
        {"target without receiver", FactionType::Ally, true, false, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arrow& projectile = Projectile(c.projectileSide, c.instant, c.cast, c.shootable);
        Sword& target = Spawn<Sword>("Target", FactionType::Enemy);
        // Spawn always adds a receiver, so this case takes it away again, at once and not at the
        // end of a frame, before the contact is made.
        if (!c.targetHasReceiver) platform::Engine::Current().DestroyImmediate(&Get<DamageReceiver>(target));
        Touch(projectile, target);
        // The same contact seen from the target's side must add nothing: the damage stays at 10
        // and doesn't become 20.
        Touch(target, projectile);
        EXPECT_FLOAT_EQ(Taken(target), c.taken);
        EXPECT_EQ(target.falls, c.falls);
        // A cast projectile lives on after its hit, and so does one whose contact did no damage.
        EXPECT_EQ(projectile.IsAlive(), !(c.instant && c.taken > 0)) << "an instant hit kills the projectile";
    }
}

TEST_F(ContactListeners, ASoldierStrikesWhatItTouchesOnlyWhileClosingInOrFighting) {
    struct Case {
        SoldierState state;
        bool starts;
    };
    const Case cases[] = {{SoldierState::Idle, false},    {SoldierState::Retreat, false}, {SoldierState::Defense, false},
                          {SoldierState::Attack, false},  {SoldierState::Prepair, true},  {SoldierState::Fight, true}};
    // One enemy serves all the cases, since a contact here can start a fight but takes no health
    // from it.
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy);
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.state));
        // The list belongs to the fixture, so a start from the case before would otherwise be
        // counted again.
        started.clear();
        Sword& fighter = Fighter(FactionType::Ally, c.state);
        Touch(fighter, enemy);
        EXPECT_EQ(started, c.starts ? std::vector<Entity*>{&enemy} : std::vector<Entity*>{});
    }
}

TEST_F(ContactListeners, NoStrikeOnTheOwnSideOrWithADeadDealerOrTarget) {
    Sword& fighter = Fighter(FactionType::Ally, SoldierState::Fight);
    Sword& friendly = Spawn<Sword>("Friendly", FactionType::Ally);
    Touch(fighter, friendly);
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy);
    enemy.KillMe();
    Touch(fighter, enemy);
    Sword& other = Spawn<Sword>("Other", FactionType::Enemy);
    // The fighter is killed last. Had it died earlier, the contacts with the friend and the dead
    // enemy would start nothing for that reason alone and would prove nothing about the target.
    fighter.KillMe();
    Touch(fighter, other);
    Touch(other, fighter);
    EXPECT_TRUE(started.empty());
}

TEST_F(ContactListeners, AFightingSoldierWalkingIntoAnEnemyStartsTheFight) {
    Sword& enemy = Spawn<Sword>("Enemy", FactionType::Enemy, {3, 0, 0});
    AddBody(enemy.gameObject());
    Sword& fighter = Fighter(FactionType::Ally, SoldierState::Prepair);
    // AddBody left the fighter at rest. At 4 units per second the 60 frames would carry it 4
    // units, past the start of the enemy 3 units away.
    fighter.gameObject().GetComponent<platform::Rigidbody2D>()->SetVelocity({4, 0});

    RunFrames(60);

    EXPECT_EQ(started, std::vector<Entity*>{&enemy});
    EXPECT_FLOAT_EQ(Taken(enemy), 0.0f) << "the fight starts; blows are the weapon's";
}

}  // namespace
}  // namespace engine::combattest
