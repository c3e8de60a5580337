/*
 * A Shootable turns its unit's settings, upgrades and boosters into attack speed, damage and
 * defence, and drives its weapon. Booster commands are given to a side for one kind of unit, and
 * each unit picks them up during the next step, acting when a switch changes. The tests therefore
 * pair a command with Step() before reading a value, while values set directly are read at once.
 * The remaining tests check the damage range, both when set in code and when loaded from a
 * template.
 */
#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/AutoReloader.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/MeleeWeapon.h"
#include "engine/combat/PointComponent.h"
#include "engine/combat/WeaponTestSupport.h"
#include "engine/components/Move.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/strategy/HasBoosterEffect.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"

namespace engine::weapontest {
namespace {

// Counts what the shooting component asks of its weapon.
class CountingWeapon final : public IWeapon {
public:
    WeaponType Type() const override { return WeaponType::Ray; }
    // Accepts every call, so a component that repeated its request at each step would show as
    // extra entries.
    bool BeginShoot(Entity* target) override {
        begins.push_back(target);
        return true;
    }
    bool BeginSpawn() override { return false; }
    bool EndShoot() override {
        ++ends;
        return true;
    }
    bool EndSpawn() override { return false; }
    void Update(float delta) override { deltas.push_back(delta); }

    // A null entry is a real call made without a target, which is how the laser begins.
    std::vector<Entity*> begins;
    int ends = 0;
    std::vector<float> deltas;
};

class ShootableTest : public WeaponTest {
protected:
    // A registered unit of `type` with a Shootable and a booster glow.
    Shootable& Unit(EntityType type, FactionType faction) {
        Sword& unit = Make<Sword>("Unit", faction);
        // The object is a Sword whatever kind is asked for; the type set here decides which
        // booster switches reach it.
        unit.SetType(type);
        platform::GameObject* glow = platform::GameObject::Create("Glow", &unit.transform());
        unit.gameObject().AddComponent<HasBoosterEffect>()->SetBoosterEffect(glow->AddComponent<platform::ParticleSystem>());
        Shootable& shootable = Arm(unit);
        // Registration comes last, once the glow and the Shootable are in place. EXPECT is used
        // because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(world.AddEntity(unit));
        return shootable;
    }

    static bool Glowing(Shootable& shootable) {
        return shootable.gameObject().GetComponent<HasBoosterEffect>()->BoosterEffect()->isPlaying();
    }
};

struct BoosterCase {
    const char* name;
    IDBooster id;
    std::function<float(const Shootable&)> value;
    std::function<bool(const Shootable&)> flag;
    // The neutral value once switched off: 1 for the speed and damage factors, which multiply, and
    // 0 for defence, which is added.
    float off;
    bool glows;
};

TEST_F(ShootableTest, BoostersTakeTheirAmountWhenSwitchedOnAndDropItWhenSwitchedOff) {
    const BoosterCase cases[] = {
        {"attack speed", IDBooster::SpeedAttack, [](const Shootable& s) { return s.BoostSpeed(); },
         [](const Shootable& s) { return s.BoosterSpeedEnable(); }, 1.0f, true},
        {"damage", IDBooster::Damage, [](const Shootable& s) { return s.BoostDamage(); },
         [](const Shootable& s) { return s.BoosterDamageEnable(); }, 1.0f, false},
        {"defence", IDBooster::Defense, [](const Shootable& s) { return static_cast<float>(s.BoostDefense()); },
         [](const Shootable& s) { return s.BoosterDefenseEnable(); }, 0.0f, true},
    };
    Shootable& sword = Unit(EntityType::Sword, FactionType::Ally);
    for (const BoosterCase& c : cases) {
        SCOPED_TRACE(c.name);
        AllyCommands().EnableBooster(EntityType::Sword, c.id, 2);
        Step();
        EXPECT_TRUE(c.flag(sword));
        EXPECT_EQ(c.value(sword), 2.0f);
        EXPECT_EQ(Glowing(sword), c.glows);

        // Enabling a booster that is already on changes the stored amount but gives no off-to-on
        // change, so the unit keeps 2.
        AllyCommands().EnableBooster(EntityType::Sword, c.id, 5);
        Step();
        EXPECT_EQ(c.value(sword), 2.0f) << "the amount is read only when the effect switches on";

        AllyCommands().DisableBooster(EntityType::Sword, c.id);
        Step();
        EXPECT_FALSE(c.flag(sword));
        EXPECT_EQ(c.value(sword), c.off);
        EXPECT_FALSE(Glowing(sword));

        AllyCommands().EnableBooster(EntityType::Sword, c.id, 5);
        Step();
        EXPECT_EQ(c.value(sword), 5.0f) << "switching on again reads the new amount";
        // Leaves the shared sword unboosted, otherwise a glow from this case could be mistaken for
        // the next one's.
        AllyCommands().DisableBooster(EntityType::Sword, c.id);
        Step();
    }
}

TEST_F(ShootableTest, EachUnitReadsTheSwitchesOfItsOwnSideAndKind) {
    Shootable& allySword = Unit(EntityType::Sword, FactionType::Ally);
    Shootable& enemySword = Unit(EntityType::SwordEnemy, FactionType::Enemy);
    Shootable& archer = Unit(EntityType::Archer, FactionType::Ally);

    AllyCommands().EnableBooster(EntityType::Sword, IDBooster::Damage, 2);
    // Given to the ally side for the enemy's kind of unit: the kind matches and the side does not,
    // so the enemy sword stays at 1. The archer is the reverse, with the right side and the wrong
    // kind.
    AllyCommands().EnableBooster(EntityType::SwordEnemy, IDBooster::Damage, 3);
    Step();
    EXPECT_EQ(allySword.BoostDamage(), 2.0f);
    EXPECT_EQ(enemySword.BoostDamage(), 1.0f) << "the ally side's switches reach ally units only";
    EXPECT_EQ(archer.BoostDamage(), 1.0f);

    EnemyCommands().EnableBooster(EntityType::SwordEnemy, IDBooster::Damage, 4);
    Step();
    EXPECT_EQ(enemySword.BoostDamage(), 4.0f);
}

TEST_F(ShootableTest, TheLaserBoosterBeginsAndEndsShootingWithNoTarget) {
    Shootable& statue = Unit(EntityType::Statue, FactionType::Ally);
    auto weapon = std::make_unique<CountingWeapon>();
    // Bound before the move below, after which the statue owns the weapon.
    CountingWeapon& counting = *weapon;
    statue.SetWeapon(std::move(weapon));

    AllyCommands().EnableBooster(EntityType::Statue, IDBooster::LaserAttack, 1);
    Step(3);
    ASSERT_EQ(counting.begins.size(), 1u) << "begun once, when the switch turns on";
    EXPECT_EQ(counting.begins[0], nullptr);
    EXPECT_TRUE(statue.BoosterLaserEnable());

    AllyCommands().DisableBooster(EntityType::Statue, IDBooster::LaserAttack);
    Step(3);
    EXPECT_EQ(counting.ends, 1);
    EXPECT_FALSE(statue.BoosterLaserEnable());
}

TEST_F(ShootableTest, BothAttackSpeedFactorsMakeTheReloaderRunFaster) {
    Shootable& sword = Unit(EntityType::Sword, FactionType::Ally);
    sword.SetSkillSpeed(1.5f);
    std::vector<int> strikes;
    int steps = 0;
    auto weapon = std::make_unique<MeleeWeapon>(WeaponType::Melee, std::make_unique<AutoReloader>(3.0f), sword);
    // Reads the step counter by reference, so each strike records the step in which it happened.
    weapon->SetAttackCallback([&](IWeapon::Fire) { strikes.push_back(steps); });
    weapon->BeginShoot(nullptr);
    sword.SetWeapon(std::move(weapon));
    AllyCommands().EnableBooster(EntityType::Sword, IDBooster::SpeedAttack, 2);

    // Counts with the outer variable; a new one declared here would leave the callback recording
    // 0. The equal gaps of 61 steps show that each reload starts from zero, as carrying the
    // surplus over would bring the later strikes forward.
    for (steps = 1; steps <= 183; ++steps) Step();
    // 1.5 x 2 x 1/60 s per step: sixty steps gather just under 3 s in single precision.
    EXPECT_EQ(strikes, (std::vector<int>{61, 122, 183}));
}

TEST_F(ShootableTest, DamageAddsUpgradeAndBonusThenAppliesTheBooster) {
    Shootable& sword = Unit(EntityType::Sword, FactionType::Enemy);
    sword.SetAmount({10.0f, 20.0f});
    sword.SetChargeAmount(18.0f);
    sword.SetSkillDamage(2.0f);
    store->bonusDamage = 3;
    float lowest = 1e9f;
    float highest = -1e9f;
    // The range is 10 to 20 plus 2 and 3, so 15 to 25. With evenly spread draws, about 1 in 100
    // falls within 0.1 of either end, so 2000 draws all but surely reach both.
    for (int i = 0; i < 2000; ++i) {
        const float damage = sword.GetDamage();
        lowest = std::min(lowest, damage);
        highest = std::max(highest, damage);
    }
    EXPECT_GE(lowest, 15.0f) << "the bonus counts for the enemy side too";
    EXPECT_LT(lowest, 15.1f);
    EXPECT_LE(highest, 25.0f);
    EXPECT_GT(highest, 24.9f);
    EXPECT_FLOAT_EQ(sword.GetDamageCharge(), 23.0f);

    sword.SetBoostDamage(2.0f);
    sword.SetAmount({10.0f, 10.0f});
    // The booster multiplies the whole sum: (10 + 2 + 3) x 2 = 30, where doubling the base alone
    // would give 25. The charge follows the same order, (18 + 2 + 3) x 2 = 46.
    EXPECT_FLOAT_EQ(sword.GetDamage(), 30.0f);
    EXPECT_FLOAT_EQ(sword.GetDamageCharge(), 46.0f);
}

TEST_F(ShootableTest, ADamageBoosterDoublesEverySwordsmansDamageAndStrength) {
    std::vector<Shootable*> swords;
    for (int i = 0; i < 2; ++i) {
        Sword& unit = Make<Sword>("Sword", FactionType::Ally);
        unit.gameObject().AddComponent<PointComponent>();
        // Equal ends take the chance out of the draw, so damage and points can be compared
        // exactly.
        Shootable& shootable = Arm(unit, 1.0f, {12.0f, 12.0f});
        ASSERT_TRUE(world.AddEntity(unit));
        swords.push_back(&shootable);
    }
    const int pointsBefore = swords[0]->gameObject().GetComponent<PointComponent>()->GetPoint();

    AllyCommands().EnableBooster(EntityType::Sword, IDBooster::Damage, 2);
    Step();
    for (Shootable* sword : swords) {
        EXPECT_FLOAT_EQ(sword->GetDamage(), 24.0f);
        EXPECT_FLOAT_EQ(sword->GetDamageCharge(), 0.0f);
        // Strength follows the boosted damage, but only that part doubles: 112 becomes 124, not
        // 224.
        EXPECT_EQ(sword->gameObject().GetComponent<PointComponent>()->GetPoint(), 100 + 24);
    }
    EXPECT_EQ(pointsBefore, 100 + 12);

    AllyCommands().DisableBooster(EntityType::Sword, IDBooster::Damage);
    Step();
    EXPECT_FLOAT_EQ(swords[1]->GetDamage(), 12.0f) << "normal damage once the booster ends";
}

TEST_F(ShootableTest, DefenceCountsOnlyWhileStanding) {
    Sword& unit = Make<Sword>("Walker", FactionType::Ally);
    platform::GameObject& object = unit.gameObject();
    object.AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
    platform::GameObject* body = platform::GameObject::Create("Body", &object.transform());
    object.AddComponent<HasBody>()->SetBody(platform::Ref<platform::Transform>(&body->transform()));
    object.AddComponent<SkeletalAnimation>();
    auto* move = object.AddComponent<Move>();
    Shootable& shootable = Arm(unit);
    shootable.SetDefensePercent(60);
    shootable.SetSkillDefense(30);
    shootable.SetBoostDefense(15);
    ASSERT_TRUE(world.AddEntity(unit));

    // 60 + 30 + 15: the three parts are added and the sum is not capped at 100 here.
    EXPECT_EQ(shootable.GetDefense(), 105);
    move->MoveToEnemy();
    EXPECT_EQ(shootable.GetDefense(), 0) << "walking, upgrades and boosters do not count";
    move->StopMoving();
    EXPECT_EQ(shootable.GetDefense(), 105);

    // Unit() adds no Move component, so this statue takes the path of something that cannot walk.
    Shootable& statue = Unit(EntityType::Statue, FactionType::Ally);
    statue.SetDefensePercent(20);
    EXPECT_EQ(statue.GetDefense(), 20) << "what cannot move always stands";
}

TEST_F(ShootableTest, DamageNeedsALowestAndAHighestValue) {
    Shootable& sword = Unit(EntityType::Sword, FactionType::Ally);
    EXPECT_THROW(sword.SetAmount({5.0f}), std::invalid_argument);
    // Drops the shared range altogether, leaving GetDamage nothing to draw from. It throws instead
    // of falling back to 0.
    sword.ShareAmount(nullptr);
    EXPECT_THROW(sword.GetDamage(), std::logic_error);

    // The Updater is listed before the Shootable, which refuses to be added without one; that
    // keeps the short amount as the reason for the failure.
    const auto prefab = platform::Prefab::Parse(
        R"({"components": [{"type": "Updater"}, {"type": "Shootable", "amount": [5]}]})", "Prefabs/Entities/Broken.json");
    try {
        platform::Instantiate(*prefab);
        FAIL() << "a single damage value was accepted";
    } catch (const platform::TemplateError& error) {
        const std::string message = error.what();
        // The error has to lead a template's writer to the place, so it names both the file and
        // the field.
        EXPECT_NE(message.find("Broken.json"), std::string::npos) << message;
        EXPECT_NE(message.find("amount"), std::string::npos) << message;
    }
}

TEST_F(ShootableTest, TemplatesSetTheEditorValues) {
    const auto prefab = platform::Prefab::Parse(
        R"({"components": [{"type": "Updater"},
            {"type": "Shootable", "speed": 1.5, "amount": [4, 7], "chargeAmount": 9, "defensePercent": 25}]})",
        "Prefabs/Entities/Spear.json");
    platform::GameObject* object = platform::Instantiate(*prefab);
    const Shootable& shootable = *object->GetComponent<Shootable>();
    // These numbers have exact float forms, so plain equality is enough.
    EXPECT_EQ(shootable.Speed(), 1.5f);
    EXPECT_EQ(shootable.Amount(), (std::vector<float>{4.0f, 7.0f}));
    EXPECT_EQ(shootable.ChargeAmount(), 9.0f);
    EXPECT_EQ(shootable.DefensePercent(), 25);
}

}  // namespace
}  // namespace engine::weapontest
