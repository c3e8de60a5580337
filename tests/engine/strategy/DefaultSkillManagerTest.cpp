/*
 * Checks how upgrade levels become changes on battle units, for the player's side and the enemy's.
 * The tests put a JSON upgrade document, bought levels and enemy strategies in place, then build a
 * DefaultSkillManager over them and apply its lists to hand-made units. Bought levels feed the
 * ally lists, and the points in the current level's strategy feed the enemy lists. Both lists are
 * keyed by the kind that receives an effect, not by the kind that owns the upgrade. The manager
 * works through these inputs in its constructor, so a test has to change them before it creates
 * one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/behavior/Mining.h"
#include "engine/combat/AutoReloader.h"
#include "engine/combat/GoldSpawner.h"
#include "engine/combat/HasBody.h"
#include "engine/combat/Health.h"
#include "engine/combat/Shootable.h"
#include "engine/components/GoldSpawnable.h"
#include "engine/components/Move.h"
#include "engine/entities/Wizard.h"
#include "engine/manager/DefaultLevelManager.h"
#include "engine/strategy/DefaultSkillManager.h"
#include "engine/world/Updater.h"
#include "engine/world/WorldTestSupport.h"
#include "services/ConfigError.h"
#include "services/NullConfigManager.h"
#include "services/UpgradeManager.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

class Unit final : public Entity {
    ENGINE_ENTITY_CLASS(Unit, Entity)
};

// The upgrade store as a battle reads it: levels only.
class FixedUpgradeManager final : public game::UpgradeManager {
public:
    platform::Task<bool> Initialize() override { return platform::Task<bool>::FromResult(true); }
    const SkillList& GetSkills() const override { return skills; }
    // Indexing by kind creates the entry if it is missing, while at() throws for an index outside
    // the levels kept for one kind.
    void UpgradeSkill(EntityType entityType, std::int32_t index) override { ++skills[entityType].at(index); }
    // A constant zero here means the totals checked below can only come from DefaultSkillManager's
    // own lists.
    std::int32_t GetTotalSkill(EntityType) const override { return 0; }
    SkillList skills;
};

// The entries are chosen for their receivers. Edge has two elements, so one level of it reaches
// both Sword and SwordEnemy. Miner's skills are split between MinerEnemy and Miner, and Towers
// belongs to the Statue but changes the ArcherTower. "sing" is an effect the manager skips, and
// Archer has an entry with no skills at all.
constexpr const char* kDocument = R"({"entities": [
    {"type": "Sword", "skills": [
        {"name": "Helmet", "description": "", "price": 1, "max": 9,
         "elements": [{"id": "health", "target": "Sword", "amount": 50}]},
        {"name": "Boots", "description": "", "price": 1, "max": 9,
         "elements": [{"id": "speed_move", "target": "Sword", "amount": 10}]},
        {"name": "Edge", "description": "", "price": 1, "max": 9,
         "elements": [{"id": "damage", "target": "Sword", "amount": 5}, {"id": "damage", "target": "SwordEnemy", "amount": 5}]},
        {"name": "Shield", "description": "", "price": 1, "max": 9,
         "elements": [{"id": "defense", "target": "self", "amount": 4}]}
    ]},
    {"type": "Miner", "skills": [
        {"name": "Bag", "description": "", "price": 1, "max": 9, "elements": [{"id": "bag", "target": "MinerEnemy", "amount": 8}]},
        {"name": "Pick", "description": "", "price": 1, "max": 9, "elements": [{"id": "speed_attack", "target": "Miner", "amount": 8}]},
        {"name": "Fur", "description": "", "price": 1, "max": 9, "elements": [{"id": "health", "target": "MinerEnemy", "amount": 20}]}
    ]},
    {"type": "Statue", "skills": [
        {"name": "Towers", "description": "", "price": 1, "max": 9,
         "elements": [{"id": "damage", "target": "ArcherTower", "amount": 4}, {"id": "speed_attack", "target": "ArcherTower", "amount": 10}]},
        {"name": "Crown", "description": "", "price": 1, "max": 9, "elements": [{"id": "gold", "target": "Statue", "amount": 1}]}
    ]},
    {"type": "Wizard", "skills": [
        {"name": "Minions", "description": "", "price": 1, "max": 9, "elements": [{"id": "minion", "target": "Wizard", "amount": 2}]},
        {"name": "Chant", "description": "", "price": 1, "max": 9, "elements": [{"id": "sing", "target": "Wizard", "amount": 2}]}
    ]},
    {"type": "Archer", "skills": []}
]})";

// `skills` holds upgrade points by kind position, starting with Miner, Sword and Archer. They are
// points for the whole kind, which the manager later divides among that kind's upgrades.
EnemyStrategy StrategyWithSkills(std::int32_t level, std::vector<std::int32_t> skills) {
    return EnemyStrategy(level, "Dual", {}, std::move(skills), {}, 0, 0.0f);
}

// A battle world with a level manager over its own strategies, the configuration and the
// upgrade store, and units built with the components the upgrades change.
class SkillBattleTest : public test::WorldTest {
protected:
    // The world receives raw pointers, so the fixture's own members have to keep the configuration
    // and the store alive. The starting strategy gives no points, which leaves the enemy lists
    // empty unless a test calls UseStrategies itself.
    SkillBattleTest() {
        config->SetDefaultString("entity_skills", kDocument);
        world.Services().config = config.get();
        world.Services().upgrades = upgrades.get();
        UseStrategies({StrategyWithSkills(1, {})});
    }

    void UseStrategies(std::vector<EnemyStrategy> strategies, std::int32_t level = 1) {
        // The slot is emptied first so the world never points at the old manager while its
        // replacement is built and the old one is destroyed. Any skill manager that should see the
        // new strategies has to be created after this call.
        world.Managers().level = nullptr;
        levelManager = std::make_unique<DefaultLevelManager>(world, LevelCallback{}, level,
                                                             EnemyConfig(std::move(strategies)));
        world.Managers().level = levelManager.get();
    }

    // A unit of `kind` with health, shooting, movement and, for diggers, mining. Not registered.
    template <class E = Unit>
    E& MakeUnit(EntityType kind, float maxHealth = 100.0f) {
        platform::GameObject* object = platform::GameObject::Create(std::string(ToString(kind)), &view->transform());
        object->AddComponent<Updater>();
        object->AddComponent<platform::Rigidbody2D>()->SetGravityScale(0.0f);
        platform::GameObject* body = platform::GameObject::Create("Body", &object->transform());
        object->AddComponent<HasBody>()->SetBody(platform::Ref<platform::Transform>(&body->transform()));
        object->AddComponent<Move>();
        object->AddComponent<Health>()->SetMaxHealth(maxHealth);
        object->AddComponent<Shootable>();
        // Only the two digger kinds carry Mining. The starting bag of 10 is the base that the bag
        // upgrade adds to, so one level of 8 gives 18.
        if (kind == EntityType::Miner || kind == EntityType::MinerEnemy) object->AddComponent<Mining>()->SetBagGolds(10);
        E* entity = object->AddComponent<E>();
        // The kind set here, not the C++ class, selects the list that applies to the unit. That is
        // why a plain Unit can stand in for a sword, a tower or a statue.
        entity->SetType(kind);
        return *entity;
    }

    // A statue's gold payouts on a 20 s reload, not yet started.
    static GoldSpawner& AddGoldSpawner(Entity& statue) {
        auto* spawnable = statue.gameObject().AddComponent<GoldSpawnable>();
        auto spawner = std::make_unique<GoldSpawner>(WeaponType::Spawn, std::make_unique<AutoReloader>(20.0f));
        // The reference is taken before the move, because the unique_ptr is null afterwards. The
        // GoldSpawnable then owns the spawner, so the reference is good only while that component
        // keeps it.
        GoldSpawner& gold = *spawner;
        spawnable->SetSpawner(std::move(spawner));
        return gold;
    }

    // Dereferences the lookup without a check, so the unit must have the component. Asking for
    // Mining on a sword, for example, would dereference null.
    template <class T>
    static T& Get(Entity& entity) {
        return *entity.gameObject().GetComponent<T>();
    }

    // Flattens one kind's list to its levels, in list order. A kind that is absent and a kind with
    // an empty list both come back as an empty vector, so a comparison cannot tell them apart.
    static std::vector<std::int32_t> Levels(const DefaultSkillManager::SkillList& list, EntityType kind) {
        std::vector<std::int32_t> levels;
        if (auto it = list.find(kind); it != list.end()) {
            for (const auto& element : it->second) levels.push_back(element.Value);
        }
        return levels;
    }

    std::shared_ptr<game::NullConfigManager> config = std::make_shared<game::NullConfigManager>();
    std::shared_ptr<FixedUpgradeManager> upgrades = std::make_shared<FixedUpgradeManager>();
    std::unique_ptr<DefaultLevelManager> levelManager;
};

// With no bought levels there is no list for the sword, so applying and totalling must both cope
// with a missing kind: the unit is left as it was and the total is 0 rather than an error.
TEST_F(SkillBattleTest, NewPlayerAllyUnitsGetNothing) {
    DefaultSkillManager skills(world);
    EXPECT_TRUE(skills.AllySkillList().empty());

    Unit& sword = MakeUnit(EntityType::Sword);
    skills.ApplyAllySkill(sword);
    EXPECT_EQ(Get<Health>(sword).MaxHealth(), 100.0f);
    EXPECT_EQ(Get<Shootable>(sword).SkillDamage(), 0.0f);
    EXPECT_EQ(skills.GetTotalSkill(sword, FactionType::Ally), 0);
}

TEST_F(SkillBattleTest, BoughtLevelsUpgradeTheAllyKindAndCountTowardsItsTotal) {
    upgrades->skills[EntityType::Sword] = {2, 0, 1, 0};
    DefaultSkillManager skills(world);

    Unit& sword = MakeUnit(EntityType::Sword);
    // The wound comes before the upgrade to show what happens to current health. Two Helmet levels
    // add 2 * 50, so the maximum goes from 100 to 200 and the current value from 70 to 170. The
    // unit gains the added amount but is not healed to full.
    Get<Health>(sword).TakeDamage(30.0f);
    skills.ApplyAllySkill(sword);

    EXPECT_EQ(Get<Health>(sword).MaxHealth(), 200.0f);
    EXPECT_EQ(Get<Health>(sword).GetCurrentHealth(), 170.0f);
    EXPECT_EQ(Get<Shootable>(sword).SkillDamage(), 5.0f);
    EXPECT_EQ(Get<Shootable>(sword).SkillDefense(), 0);
    EXPECT_EQ(Get<Move>(sword).SkillSpeed(), 1.0f);
    // The total adds up levels, not effects: 2 + 0 + 1 + 0 = 3.
    EXPECT_EQ(skills.GetTotalSkill(sword, FactionType::Ally), 3);
    // The unrecognised target "self" stands for the owning kind.
    EXPECT_EQ(Levels(skills.AllySkillList(), EntityType::Sword), (std::vector<std::int32_t>{2, 0, 1, 0}));
    EXPECT_EQ(Levels(skills.AllySkillList(), EntityType::SwordEnemy), (std::vector<std::int32_t>{1}));

    // The enemy's swordsman of another kind, and the enemy side's lists, are not the ally's.
    Unit& enemy = MakeUnit(EntityType::SwordEnemy);
    skills.ApplyEnemySkill(enemy);
    // The ally lists do hold one Edge level for SwordEnemy, worth 5 damage. Zero here shows that
    // ApplyEnemySkill reads the enemy lists, which are empty under the default strategy.
    EXPECT_EQ(Get<Shootable>(enemy).SkillDamage(), 0.0f);
    EXPECT_EQ(skills.GetTotalSkill(sword, FactionType::Enemy), 0);
}

// The comparisons are exact, so the manager's float operations must round to the same values as
// the literals and expressions here. Reordering its arithmetic can break this test even when the
// formula stays mathematically equal.
TEST_F(SkillBattleTest, EffectsArithmeticInSinglePrecision) {
    upgrades->skills[EntityType::Sword] = {0, 3, 0, 0};
    upgrades->skills[EntityType::Miner] = {0, 2, 0, 0};
    upgrades->skills[EntityType::Statue] = {2, 3, 0, 0};
    DefaultSkillManager skills(world);

    Unit& sword = MakeUnit(EntityType::Sword);
    skills.ApplyAllySkill(sword);
    // Three Boots levels of 10 percent each give 1 + 0.3.
    EXPECT_EQ(Get<Move>(sword).SkillSpeed(), 1.3f);

    Unit& miner = MakeUnit(EntityType::Miner);
    skills.ApplyAllySkill(miner);
    // For a miner, speed_attack goes to digging: two Pick levels of 8 percent make 1.16. The
    // shooting speed checked next has to stay at 1.
    EXPECT_EQ(Get<Mining>(miner).SkillDig(), 1.16f);
    EXPECT_EQ(Get<Shootable>(miner).SkillSpeed(), 1.0f);

    // The statue's tower upgrade reaches the towers only; its own gold upgrade starts the payouts.
    Unit& tower = MakeUnit(EntityType::ArcherTower);
    // A speed other than 1 shows that the bonus is a share of the current speed. Two levels of 10
    // percent on 1.5 add 0.3 and give 1.8, where a flat bonus would give 1.7.
    Get<Shootable>(tower).SetSkillSpeed(1.5f);
    skills.ApplyAllySkill(tower);
    EXPECT_EQ(Get<Shootable>(tower).SkillDamage(), 8.0f);
    EXPECT_EQ(Get<Shootable>(tower).SkillSpeed(), 0.1f * 1.5f * 2.0f + 1.5f);

    Unit& statue = MakeUnit(EntityType::Statue);
    GoldSpawner& gold = AddGoldSpawner(statue);
    skills.ApplyAllySkill(statue);
    EXPECT_EQ(Get<Shootable>(statue).SkillDamage(), 0.0f);
    // Three Crown levels of 1 gold each. The helper leaves the spawner idle, so the check after
    // this one shows that applying the upgrade is what starts it.
    EXPECT_EQ(Get<GoldSpawnable>(statue).SkillAmount(), 3);
    EXPECT_TRUE(gold.IsSpawning());
}

// A bought level of 0 is not the same as having no entry for the kind. The effect still runs, and
// what it does then depends on the effect: damage overwrites with 0, gold starts the payouts, and
// digging is left alone.
TEST_F(SkillBattleTest, LevelZeroStillSetsAndStartsButNeverSpeedsUpDigging) {
    upgrades->skills[EntityType::Miner] = {0, 0, 0, 0};
    upgrades->skills[EntityType::Statue] = {0, 0, 0, 0};
    upgrades->skills[EntityType::Sword] = {0, 0, 0, 0};
    DefaultSkillManager skills(world);

    Unit& miner = MakeUnit(EntityType::Miner);
    // A value that no level 0 calculation would produce by chance, so finding 1.25 afterwards
    // means the dig speed was not written over with a default.
    Get<Mining>(miner).SetSkillDig(1.25f);
    skills.ApplyAllySkill(miner);
    EXPECT_EQ(Get<Mining>(miner).SkillDig(), 1.25f);

    Unit& sword = MakeUnit(EntityType::Sword);
    Get<Shootable>(sword).SetSkillDamage(7.0f);
    skills.ApplyAllySkill(sword);
    EXPECT_EQ(Get<Shootable>(sword).SkillDamage(), 0.0f) << "damage is set, not added";

    Unit& statue = MakeUnit(EntityType::Statue);
    GoldSpawner& gold = AddGoldSpawner(statue);
    skills.ApplyAllySkill(statue);
    EXPECT_TRUE(gold.IsSpawning());
}

TEST_F(SkillBattleTest, EnemyPointsAreSpreadOverTheKindsSkillsFirstOnesFirst) {
    // Indexed by level - 1. With three Miner skills, 7 points give 2 each and the remaining 1 goes
    // to the first, making 3, 2, 2. Two points reach only the first two skills, and 0 points still
    // yield entries of level 0 rather than no entries.
    const std::vector<std::int32_t> expected[] = {{3, 2, 2}, {1, 1, 0}, {0, 0, 0}};
    for (std::int32_t level = 1; level <= 3; ++level) {
        UseStrategies({StrategyWithSkills(1, {7}), StrategyWithSkills(2, {2}), StrategyWithSkills(3, {0})}, level);
        DefaultSkillManager skills(world);
        // Each Miner skill names its receiver: bag and fur the enemy's miners, the pick the player's.
        const std::vector<std::int32_t>& want = expected[level - 1];
        EXPECT_EQ(Levels(skills.EnemySkillList(), EntityType::MinerEnemy),
                  (std::vector<std::int32_t>{want[0], want[2]}))
            << "level " << level;
        EXPECT_EQ(Levels(skills.EnemySkillList(), EntityType::Miner), (std::vector<std::int32_t>{want[1]}))
            << "level " << level;
    }
}

TEST_F(SkillBattleTest, EnemyUnitsReceiveTheEnemyListAndSkipKindsWithoutSkills) {
    // Points for the Miner, the Sword and the Archer, whose entry has no skills.
    UseStrategies({StrategyWithSkills(1, {3, 5, 4})});
    DefaultSkillManager skills(world);

    Unit& miner = MakeUnit(EntityType::MinerEnemy, 50.0f);
    skills.ApplyEnemySkill(miner);
    EXPECT_EQ(Get<Mining>(miner).BagGolds(), 10 + 8);
    EXPECT_EQ(Get<Health>(miner).MaxHealth(), 50.0f + 20.0f);
    // One Bag and one Fur level. The third Miner point went to Pick, whose target is Miner, so it
    // is not part of this total.
    EXPECT_EQ(skills.GetTotalSkill(miner, FactionType::Enemy), 2);

    Unit& enemySword = MakeUnit(EntityType::SwordEnemy);
    skills.ApplyEnemySkill(enemySword);
    EXPECT_EQ(Get<Shootable>(enemySword).SkillDamage(), 5.0f * 1.0f);

    Unit& allySword = MakeUnit(EntityType::Sword);
    skills.ApplyEnemySkill(allySword);
    EXPECT_EQ(Get<Health>(allySword).MaxHealth(), 100.0f + 2 * 50.0f);
    EXPECT_EQ(skills.GetTotalSkill(allySword, FactionType::Enemy), 2 + 1 + 1 + 1);
    // An unknown faction is totalled from the enemy lists. No levels were bought in this test, so
    // the ally lists would have given 0.
    EXPECT_EQ(skills.GetTotalSkill(allySword, FactionType::Unknown), 2 + 1 + 1 + 1);
}

TEST_F(SkillBattleTest, MinionUpgradeRaisesTheWizardsLimitAndUnknownEffectsAreSkipped) {
    upgrades->skills[EntityType::Wizard] = {3, 4, 0, 0};
    DefaultSkillManager skills(world);

    // The minion limit lives on Wizard, so this test needs the real class instead of Unit.
    Wizard& wizard = MakeUnit<Wizard>(EntityType::Wizard);
    wizard.SetMaxMinion(2);
    skills.ApplyAllySkill(wizard);
    EXPECT_EQ(wizard.MaxMinion(), 2 + 3 * 2);
    // Chant's "sing" changes nothing on the unit, yet its 4 levels still count towards the total.
    EXPECT_EQ(skills.GetTotalSkill(wizard, FactionType::Ally), 3 + 4);
}

TEST_F(SkillBattleTest, WhatTheDocumentLacksFailsTheBattlesManager) {
    // The constructor itself has to throw a ConfigError. An exception of another type is not
    // caught here and fails the whole test. The world, store and document carry over from one case
    // to the next, so each case has to clear what would trip the following one.
    const auto expectError = [&](const char* mentions) {
        try {
            DefaultSkillManager skills(world);
            ADD_FAILURE() << "built; expected " << mentions;
        } catch (const game::ConfigError& error) {
            EXPECT_NE(std::string(error.what()).find(mentions), std::string::npos) << error.what();
        }
    };

    upgrades->skills[EntityType::Giant] = {1, 0, 0, 0};
    expectError("has no upgrades for the kind Giant, which the player has upgraded");
    // Without this, the Giant levels would still be in the store, and the next error could come
    // from the player's side instead of from the enemy's points.
    upgrades->skills.clear();

    UseStrategies({StrategyWithSkills(1, {0, 0, 0, 0, 0, 0, 0, 1})});
    expectError("has no upgrades for the kind Spear");
    // All fourteen points are zero and the build still has to fail, because a kind's entry is
    // looked up even when it has no points to spread.
    UseStrategies({StrategyWithSkills(1, std::vector<std::int32_t>(14, 0))});
    config->SetDefaultString("entity_skills", R"({"entities": [
        {"type": "Miner", "skills": []}, {"type": "Sword", "skills": []}, {"type": "Archer", "skills": []},
        {"type": "Spear", "skills": []}, {"type": "Wizard", "skills": []}, {"type": "Giant", "skills": []},
        {"type": "Statue", "skills": []}, {"type": "SwordEnemy", "skills": []}, {"type": "ArcherEnemy", "skills": []},
        {"type": "SpearEnemy", "skills": []}, {"type": "WizardEnemy", "skills": []}, {"type": "GiantEnemy", "skills": []}]})");
    expectError("has no upgrades for the kind MinerEnemy");

    // Dropping the enemy points leaves the player's Sword levels as the only input that touches
    // the document in the last two cases.
    UseStrategies({StrategyWithSkills(1, {})});
    const char* sword = R"({"name": "S", "description": "", "price": 1, "max": 1, "elements": []})";
    config->SetDefaultString("entity_skills", std::string(R"({"entities": [{"type": "Sword", "skills": [)") + sword +
                                                  "," + sword + "," + sword + "," + sword + "," + sword + "]}]}");
    upgrades->skills[EntityType::Sword] = {1, 1, 1, 1};
    expectError("gives the kind Sword 5 upgrades");

    config->SetDefaultString("entity_skills", R"({"entities": [{"type": "Sword", "skills": [
        {"name": "Helmet", "description": "", "price": 1, "max": 1, "elements": [{"id": "health", "amount": 5}]}]}]})");
    // Elements and upgrades are counted from 0 in the message, and the upgrade's name is quoted
    // beside its index.
    expectError("element 0 of upgrade 0 (\"Helmet\") of the kind Sword has no \"target\"");
}

TEST_F(SkillBattleTest, BattlesManagerNeedsALevelManagerAndTheDialogsDoesNot) {
    world.Managers().level = nullptr;
    // The braces matter: with parentheses, the statement would declare a variable named world
    // instead of building a manager from the fixture's world.
    EXPECT_THROW(DefaultSkillManager{world}, std::logic_error);

    // Built from the configuration alone, the manager can look up entries but has no ally lists.
    // Asking for a kind the document lacks throws at the lookup, not at construction.
    const DefaultSkillManager dialog(*config);
    EXPECT_EQ(dialog.GetEntitySkill(EntityType::Sword).Skills().at(2).Name, "Edge");
    EXPECT_TRUE(dialog.AllySkillList().empty());
    EXPECT_THROW(dialog.GetEntitySkill(EntityType::Giant), game::ConfigError);
}

TEST_F(SkillBattleTest, ShippedDocumentsBuildEveryLevelWithEveryUpgradeAtItsMaximum) {
    const std::string skillsText = engine.resources().LoadText("Configs/entity_skills");
    config->SetDefaultString("entity_skills", skillsText);
    config->SetDefaultString("enemy_strategy", engine.resources().LoadText("Configs/enemy_strategy"));
    const SkillConfig shipped = SkillConfig::Parse(skillsText);
    for (const auto& [kind, entry] : shipped.EntitySkills()) {
        // Enemy twins and the archer tower get no bought levels here. For the other kinds, at()
        // also makes the test fail if the document has more upgrades for a kind than the store
        // keeps levels.
        if (!IsEnemyTwin(kind) && kind != EntityType::ArcherTower) {
            auto& levels = upgrades->skills[kind];
            for (std::size_t j = 0; j < entry.Skills().size(); ++j) levels.at(j) = entry.Skills()[j].Max;
        }
    }

    for (std::int32_t level = 1; level <= 120; ++level) {
        world.Managers().level = nullptr;
        // No EnemyConfig is passed here, unlike in UseStrategies, which is why the shipped
        // "enemy_strategy" text went into the configuration before this loop.
        levelManager = std::make_unique<DefaultLevelManager>(world, LevelCallback{}, level);
        world.Managers().level = levelManager.get();
        EXPECT_NO_THROW(DefaultSkillManager{world}) << "level " << level;
    }
}

}  // namespace
}  // namespace engine
