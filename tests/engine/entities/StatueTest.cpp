#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/MiningTestSupport.h"
#include "engine/combat/GoldSpawner.h"
#include "engine/combat/Ray.h"
#include "engine/combat/RayWeapon.h"
#include "engine/combat/Shootable.h"
#include "engine/components/GoldSpawnable.h"
#include "engine/entities/Statue.h"
#include "platform/resources/Prefab.h"

namespace engine::fieldtest {
namespace {

class StatueTest : public FieldTest {
protected:
    StatueTest() { UseTemplates(); }

    Statue& SpawnStatue(FactionType side, platform::Vector3 position = {}) {
        platform::GameObject* object = platform::GameObject::Create("Statue", &view->transform());
        object->transform().SetLocalPosition(position);
        object->AddComponent<Updater>();
        auto* faction = object->AddComponent<FactionComponent>();
        faction->SetFaction(side);
        faction->SetReceiver(ReceiverType::Statue);
        auto* health = object->AddComponent<Health>();
        health->SetMaxHealth(1000.0f);
        object->AddComponent<GoldSpawnable>();
        object->AddComponent<Shootable>()->SetAmount({30.0f, 30.0f});
        auto* receiver = object->AddComponent<DamageReceiver>();
        faction->SetHealth(health);
        faction->SetDamageReceiver(receiver);
        auto* statue = object->AddComponent<Statue>();
        statue->SetAddGoldText(platform::Prefab::Parse(R"({"name": "AddGoldText"})", "test gold text"));
        EXPECT_TRUE(world.AddEntity(*statue));
        return *statue;
    }

    Entity& SpawnAttacker(FactionType side, platform::Vector3 position) {
        platform::GameObject& object = MakeUnitObject("Attacker", side, position, ReceiverType::Soldier);
        auto* soldier = object.AddComponent<combattest::Sword>();
        soldier->SetType(EntityType::SwordEnemy);
        EXPECT_TRUE(world.AddEntity(*soldier));
        return *soldier;
    }

    static RayWeapon& LaserOf(Statue& statue) { return *dynamic_cast<RayWeapon*>(statue.GetShootable()->Weapon()); }
    static Ray* RayOf(Statue& statue) { return statue.gameObject().GetComponentInChildren<Ray>(); }
};

TEST_F(StatueTest, CracksPerTenthHealsAndFallsOnceWithItsLaserOff) {
    Statue& statue = SpawnStatue(FactionType::Ally);
    Entity& attacker = SpawnAttacker(FactionType::Enemy, {3.0f, 0.0f, 0.0f});
    DamageReceiver& receiver = Get<DamageReceiver>(statue);
    receiver.TakeDamage(&attacker, 250.0f);
    receiver.TakeDamage(&attacker, 40.0f);
    EXPECT_FLOAT_EQ(statue.GetHealth()->Value(), 710.0f);
    EXPECT_EQ(SoundsOf(game::Audio::Broken), 1) << "two tenths lost at once crack once";
    receiver.GiveHealth(&attacker, 100.0f);
    EXPECT_FLOAT_EQ(statue.GetHealth()->Value(), 810.0f);

    allyControl.EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Frame();
    ASSERT_TRUE(LaserOf(statue).IsShooting());
    ASSERT_NE(RayOf(statue), nullptr);

    receiver.TakeDamage(&attacker, 900.0f);
    receiver.TakeDamage(&attacker, 10.0f);
    EXPECT_FALSE(statue.IsAlive());
    EXPECT_FALSE(LaserOf(statue).IsShooting()) << "a fallen statue fires no laser";
    EXPECT_EQ(SoundsOf(game::Audio::StatueFall), 2) << "each further hit on a fallen statue sounds its fall";
}

TEST_F(StatueTest, PaysTheAllyOnItsTimerOnceTheGoldUpgradeBeganIt) {
    Statue& statue = SpawnStatue(FactionType::Enemy);
    GoldSpawnable& spawnable = *statue.Spawnable();
    spawnable.SetSkillAmount(5);
    EXPECT_EQ(spawnable.GetGoldsSpawn(), 100) << "20 whole seconds times 5";
    for (int i = 0; i < 25 * 60; ++i) Frame();
    EXPECT_TRUE(incomes.empty()) << "no upgrade, no gold";

    ASSERT_TRUE(spawnable.Spawner()->BeginSpawn());
    Frame();
    ASSERT_EQ(incomes, (std::vector<Income>{{FactionType::Ally, 100}})) << "the ready timer pays at once, to the player";
    platform::Transform* text = statue.transform().Find("AddGoldText");
    ASSERT_NE(text, nullptr);
    const platform::Ref<platform::Transform> shown(text);
    EXPECT_EQ(text->localPosition(), Statue::GoldSpawnPosition);
    for (int i = 0; i < 110; ++i) Frame();
    ASSERT_TRUE(shown);
    EXPECT_GT(text->localPosition().y, Statue::GoldSpawnPosition.y + 0.5f) << "it rises";
    for (int i = 0; i < 15; ++i) Frame();
    EXPECT_FALSE(shown) << "the text rises for 2 s and is gone";

    int steps = 125;  // since the first payout
    while (incomes.size() < 2) {
        ASSERT_LT(++steps, 21 * 60) << "no second payout";
        Frame();
    }
    EXPECT_NEAR(steps, 20 * 60, 2) << "payouts come every 20 s";
}

// The laser as the booster fires it, in a world with real ray casts.
TEST_F(StatueTest, TheLaserSweepsItsArcAndIsCutByAnEnemyInItsWay) {
    Statue& statue = SpawnStatue(FactionType::Ally);
    allyControl.EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Frame();
    Ray* ray = RayOf(statue);
    ASSERT_NE(ray, nullptr);
    EXPECT_EQ(ray->transform().localPosition(), Statue::LaserShootPosition);

    std::vector<float> angles{ray->Angle()};
    for (int i = 0; i < 130; ++i) {
        Frame();
        angles.push_back(ray->Angle());
    }
    const auto top = std::max_element(angles.begin(), angles.end());
    EXPECT_FLOAT_EQ(*top, Ray::kMaxAngle);
    EXPECT_NEAR(static_cast<float>(top - angles.begin()), 125.0f, 1.0f) << "150 to 250 degrees in 125 steps";
    EXPECT_LT(angles.back(), *top) << "and back again";
    EXPECT_FLOAT_EQ(ray->Length(), ray->MaxLength()) << "nothing in the way";

    // Down to the right of the statue, where the beam passes near the end of its sweep.
    SpawnAttacker(FactionType::Enemy, {5.5f, 1.7f, 0.0f});
    float shortest = ray->MaxLength();
    for (int i = 0; i < 250; ++i) {
        Frame();
        shortest = std::min(shortest, ray->Length());
    }
    EXPECT_LT(shortest, ray->MaxLength() - 1.0f) << "the enemy cuts the beam";

    allyControl.DisableBooster(EntityType::Statue, IDBooster::LaserAttack);
    Frame();
    EXPECT_FALSE(LaserOf(statue).IsShooting());
    EXPECT_FALSE(ray->IsAlive());
}

}  // namespace
}  // namespace engine::fieldtest
