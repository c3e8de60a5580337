/*
 * These tests load the shipping entity prefabs, background layers, behaviour trees and animators
 * through the same resource calls the battle uses, and compare what comes out with what the engine
 * code relies on. Some tests list an assets folder and check each file in it, so a new asset is
 * covered without a change here. Others walk a fixed table of kinds or paths. Copies are mostly
 * hung under the fixture's view, and units, projectiles and field pieces also join its world,
 * where a few frames are run. Assertions that guard a later dereference are fatal; the rest let a
 * test go on and report further faults.
 */
#include <algorithm>
#include <filesystem>
#include <limits>
#include <string>
#include <typeindex>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/combat/Arrow.h"
#include "engine/combat/DamageDealer.h"
#include "engine/combat/HealerDamageDealer.h"
#include "engine/combat/InstantDamageDealer.h"
#include "engine/combat/Magic.h"
#include "engine/combat/MagicDamageDealer.h"
#include "engine/combat/MeleeDamageDealer.h"
#include "engine/combat/RangeDamageDealer.h"
#include "engine/combat/Ray.h"
#include "engine/combat/CastDamageDealer.h"
#include "engine/combat/Shootable.h"
#include "engine/components/BodyAnimator.h"
#include "engine/components/CountDown.h"
#include "engine/components/Ghost.h"
#include "engine/components/KillTrigger.h"
#include "engine/entities/Archer.h"
#include "engine/entities/ArcherTower.h"
#include "engine/entities/Base.h"
#include "engine/entities/Boss.h"
#include "engine/entities/DefenseArea.h"
#include "engine/entities/Giant.h"
#include "engine/entities/Healer.h"
#include "engine/entities/Mine.h"
#include "engine/entities/Minion.h"
#include "engine/entities/RearArea.h"
#include "engine/entities/Spear.h"
#include "engine/entities/Statue.h"
#include "engine/entities/Sword.h"
#include "engine/entities/Wizard.h"
#include "engine/strategy/Boostable.h"
#include "engine/strategy/BoosterControl.h"
#include "engine/strategy/EnemyControl.h"
#include "engine/templates/BattleTestSupport.h"
#include "engine/world/PoolableProvider.h"
#include "engine/world/Poolable.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/behavior/BehaviorTreeAsset.h"
#include "engine/combat/Health.h"
#include "engine/combat/HealthBar.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/ParticleStyles.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "vocabulary/EntityKind.h"

namespace engine::templatetest {
namespace {

namespace fs = std::filesystem;

// The stems of the files in one assets folder with one extension.
std::vector<std::string> FilesIn(const fs::path& folder, const std::string& extension) {
    // Subfolders are not entered, and the extension is given with its dot, as in ".json". A folder
    // that does not exist makes directory_iterator throw, so a mistyped path fails the test. A
    // folder that exists but holds no match gives an empty list, and a loop over that list checks
    // nothing.
    std::vector<std::string> stems;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() == extension) stems.push_back(entry.path().stem().string());
    }
    // The order of directory iteration is unspecified; sorting makes the tests visit the assets in
    // the same order on each machine.
    std::sort(stems.begin(), stems.end());
    return stems;
}

class TemplatesTest : public BattleTest {
protected:
    // The folder is needed for listing only. Loading takes a name relative to this root and
    // without extension: a file Sword.json found in Prefabs/Entities is loaded as
    // "Prefabs/Entities/Sword".
    fs::path Assets() { return engine.resources().root(); }
};

// Reading is the test: each prefab is instantiated, each tree parsed and each animator loaded, and
// an exception marks the asset named by the trace or message. On top of that come rules that a
// loader need not notice, such as an effect name with no look or a frame picture out of sequence.
TEST_F(TemplatesTest, EveryTemplateAnimatorAndTreeReads) {
    const platform::ParticleStyles looks;
    for (const std::string& stem : FilesIn(Assets() / "Prefabs/Entities", ".json")) {
        SCOPED_TRACE(stem);
        platform::GameObject* copy = nullptr;
        // The assertion is fatal because the copy is dereferenced in the next loop; after a throw
        // it would still be null.
        ASSERT_NO_THROW(copy = platform::Instantiate(*engine.resources().LoadPrefab("Prefabs/Entities/" + stem), &view->transform()));
        for (const auto* effect : copy->GetComponentsInChildren<platform::ParticleSystem>(true)) {
            EXPECT_TRUE(looks.Has(effect->effect())) << "effect \"" << effect->effect() << "\" has no look";
        }
    }
    for (const std::string& stem : FilesIn(Assets() / "Trees", ".bt")) {
        // A broken tree does not end the loop, as nothing later uses the result, so one run names
        // each tree that fails.
        EXPECT_NO_THROW(platform::BehaviorTreeAsset::Load("Trees/" + stem)) << stem;
    }
    const std::vector<std::string> animators = FilesIn(Assets() / "Animators", ".json");
    // A lower bound on the count keeps the loop below from passing merely because the folder
    // listing came back short or empty.
    EXPECT_GE(animators.size(), 20u);
    for (const std::string& stem : animators) {
        SCOPED_TRACE(stem);
        std::shared_ptr<const platform::AnimatorController> controller;
        ASSERT_NO_THROW(controller = platform::AnimatorController::Load("Animators/" + stem));
        // Two animators belong to projectiles and find their pictures in another folder. The
        // choice hangs on the stem, so a new projectile animator has to be added to this condition
        // or its frames are looked for among the units.
        const std::string folder = (stem == "Magic" || stem == "Healee") ? "Textures/Projectiles/" : "Textures/Units/";
        for (const std::string& state : controller->stateNames()) {
            const auto& frames = controller->GetState(state).frames;
            // Screen animations (the loading spinner) are drawn among the UI pictures, at any length.
            const bool screen = frames.front().starts_with("Textures/UI/");
            EXPECT_GE(frames.size(), 2u) << state;
            if (!screen) EXPECT_LE(frames.size(), 6u) << state;
            for (size_t n = 0; n < frames.size(); ++n) {
                // Searching backwards from position 0 can match at the very start alone, so this
                // is a prefix test. For a stem "Sword" a frame has to begin with
                // "Textures/Units/Sword/", which catches an animator that borrows another unit's
                // pictures.
                if (!screen) EXPECT_EQ(frames[n].rfind(folder + stem + "/", 0), 0u) << frames[n];
                // The number at the end of a picture's name must equal its place in the list: the
                // first ends in "_0", the third in "_2". A frame that is swapped, skipped or
                // listed twice breaks the match.
                EXPECT_TRUE(frames[n].ends_with("_" + std::to_string(n))) << frames[n];
            }
        }
    }
}

// Every bar of the shipping templates is drawn as the bar code expects: a sized bar over a
// background, coloured by side and left-aligned at any fill.
TEST_F(TemplatesTest, EveryHealthBarHasASizedBarOverItsBackground) {
    // Templates without health are skipped below, so the bars that were really examined are
    // counted. Without the count, a template that lost its Health component would drop out of the
    // test unnoticed.
    int bars = 0;
    for (const std::string& stem : FilesIn(Assets() / "Prefabs/Entities", ".json")) {
        SCOPED_TRACE(stem);
        platform::GameObject* copy = platform::Instantiate(*engine.resources().LoadPrefab("Prefabs/Entities/" + stem), &view->transform());
        const auto* health = copy->GetComponent<Health>();
        if (!health) continue;
        ASSERT_NE(health->Bar(), nullptr);
        HealthBar& bar = *health->Bar();
        ASSERT_TRUE(bar.Background() && bar.Bar()) << "a bar needs its background and its bar";
        ++bars;
        EXPECT_NE(bar.Bar()->drawMode(), platform::SpriteDrawMode::Simple) << "the bar is sized to the health left";
        EXPECT_GT(bar.Bar()->sortingOrder(), bar.Background()->sortingOrder());
        // Both sides are set in turn on the same bar, so at least one of the two checks depends on
        // SetFaction really changing the picture, whichever one the template started with.
        bar.SetFaction(FactionType::Ally);
        EXPECT_EQ(bar.Bar()->sprite(), HealthBar::AllyPicture);
        bar.SetFaction(FactionType::Enemy);
        EXPECT_EQ(bar.Bar()->sprite(), HealthBar::EnemyPicture);
        const platform::Rect whole = bar.Background()->bounds();
        // The background stands for a full bar. If it is 2 wide and starts at x = -1, a progress
        // of 0.25 must give a bar 0.5 wide that still starts at -1; a bar that shrank towards its
        // middle would start at -0.25 instead.
        bar.SetProgress(0.25f);
        const platform::Rect quarter = bar.Bar()->bounds();
        EXPECT_NEAR(quarter.width, whole.width * 0.25f, 1e-4f);
        EXPECT_NEAR(quarter.x, whole.x, 1e-4f) << "left-aligned on the background";
        // The middles are compared, not the edges, so a bar may be thinner than its background as
        // long as it is centred on it vertically.
        EXPECT_NEAR(quarter.y + quarter.height * 0.5f, whole.y + whole.height * 0.5f, 1e-4f);
    }
    EXPECT_GE(bars, 18) << "every unit and both statues have a bar";
}

// With b = 1..6 the battle loads the four layers "Prefabs/Background/Layer1/near{b}" (nearest)
// to "Layer4/farfaraway{b}"; each must lie behind everything else and cover the field as the
// camera scrolls over it.
TEST_F(TemplatesTest, BackgroundLayersLieBehindTheFieldAndCoverItWhileScrolling) {
    // Despite its name this ends up as the lowest sorting order of the entity sprites, the one
    // drawn furthest back. It starts at the largest int so that the first sprite replaces it. A
    // background layer below this value is therefore below all those sprites.
    int frontmost = std::numeric_limits<int>::max();
    for (const std::string& stem : FilesIn(Assets() / "Prefabs/Entities", ".json")) {
        platform::GameObject* copy = platform::Instantiate(*engine.resources().LoadPrefab("Prefabs/Entities/" + stem), &view->transform());
        for (const auto* sprite : copy->GetComponentsInChildren<platform::SpriteRenderer>(true)) {
            frontmost = std::min(frontmost, sprite->sortingOrder());
        }
    }
    const char* names[] = {"near", "far", "faraway", "farfaraway"};
    // Each set is checked as a chain from the nearest layer to the farthest, with the previous
    // layer's values carried along in lastFactor and lastOrder. Both are reset here, so sets are
    // not compared with each other.
    for (int set = 1; set <= 6; ++set) {
        // Starting below zero lets the nearest layer have a factor of 0 and still pass the strict
        // comparison.
        float lastFactor = -1.0f;
        int lastOrder = frontmost;
        for (int layer = 1; layer <= 4; ++layer) {
            // The layer number picks both the folder and the word, the word by a zero-based index:
            // set 3 and layer 2 give "far3", loaded from "Prefabs/Background/Layer2/far3".
            const std::string name = names[layer - 1] + std::to_string(set);
            SCOPED_TRACE(name);
            platform::GameObject* copy = nullptr;
            ASSERT_NO_THROW(copy = platform::Instantiate(
                                *engine.resources().LoadPrefab(fmt::format("Prefabs/Background/Layer{}/{}", layer, name))));
            const auto* sprite = copy->GetComponent<platform::SpriteRenderer>();
            const auto* parallax = copy->GetComponent<platform::ParallaxLayer>();
            ASSERT_TRUE(sprite && parallax);
            EXPECT_EQ(sprite->sprite(), fmt::format("Textures/Background/Layer{}/{}", layer, name));
            // The comparison is strict, so two layers of a set may not share a sorting order. For
            // the nearest layer lastOrder is still the lowest order among the entities.
            EXPECT_LT(sprite->sortingOrder(), lastOrder) << "behind the field and the nearer layers";
            EXPECT_GT(copy->transform().position().z, 0.0f);
            EXPECT_GT(parallax->factor(), lastFactor) << "farther layers follow the camera more";
            EXPECT_LT(parallax->factor(), 1.0f);
            // Seen from a camera anywhere over a field 60 units long, half a wide screen (12
            // units) to either side, a layer shows its x from -12 to 12 + 60 × (1 - factor).
            const platform::Rect box = sprite->bounds();
            EXPECT_LE(box.x, -12.0f);
            // The farther the layer, the less width it needs. With a factor of 0.5 the right edge
            // must reach 12 + 60 × 0.5 = 42, with 0.9 just 12 + 60 × 0.1 = 18.
            EXPECT_GE(box.x + box.width, 12.0f + 60.0f * (1.0f - parallax->factor()));
            EXPECT_LE(box.y, 0.0f);
            EXPECT_GE(box.y + box.height, 10.0f) << "as high as the screen over the ground";
            lastFactor = parallax->factor();
            lastOrder = sprite->sortingOrder();
            // These copies are created without a parent, unlike the entities above, and each is
            // removed at once before the next layer is loaded.
            platform::DestroyImmediate(copy);
        }
    }
}

// One row of expectations for a produced kind. The production test creates a unit from each row
// and compares it field by field, and the kind table test looks for a row by its kind, so a new
// kind is covered by adding a row.
struct UnitCase {
    EntityType kind;
    // A type_index can be stored and compared, which a type_info cannot be by value. It has no
    // default constructor, so a row cannot leave the class out.
    std::type_index entityClass;
    // Null for a unit that deals no damage of its own.
    std::optional<std::type_index> dealer;
    const char* tree;
    // The states its code plays; each must be in its animator.
    std::vector<const char*> states;
    // Gives its place in the army's size count back when it falls.
    bool countsInArmy;
};

// A row for an enemy twin repeats its ally's class, dealer, tree and states; the two differ in
// kind and, where the ally counts in the army, in that last flag. The state lists name what must
// be present, not all that may be: an animator with further states still passes.
std::vector<UnitCase> UnitCases() {
    const std::vector<const char*> marching{"Idle", "Walk", "Attack"};
    const std::vector<const char*> moving{"Idle", "Walk", "Moving", "Attack"};
    const std::vector<const char*> miner{"Idle", "Walk", "Mining", "BringGold"};
    const std::type_index melee = typeid(MeleeDamageDealer);
    const std::type_index range = typeid(RangeDamageDealer);
    return {
        {EntityType::Miner, typeid(Miner), std::nullopt, "Trees/Miner", miner, true},
        {EntityType::MinerEnemy, typeid(Miner), std::nullopt, "Trees/Miner", miner, false},
        {EntityType::Sword, typeid(Sword), melee, "Trees/Soldier", marching, true},
        {EntityType::SwordEnemy, typeid(Sword), melee, "Trees/Soldier", marching, false},
        {EntityType::Archer, typeid(Archer), range, "Trees/Soldier", marching, true},
        {EntityType::ArcherEnemy, typeid(Archer), range, "Trees/Soldier", marching, false},
        {EntityType::Spear, typeid(Spear), melee, "Trees/Soldier", moving, true},
        {EntityType::SpearEnemy, typeid(Spear), melee, "Trees/Soldier", moving, false},
        {EntityType::Wizard, typeid(Wizard), range, "Trees/Soldier", moving, true},
        {EntityType::WizardEnemy, typeid(Wizard), range, "Trees/Soldier", moving, false},
        {EntityType::Giant, typeid(Giant), melee, "Trees/Soldier", moving, true},
        {EntityType::GiantEnemy, typeid(Giant), melee, "Trees/Soldier", moving, false},
        {EntityType::Minion, typeid(Minion), melee, "Trees/Soldier", moving, false},
        {EntityType::Boss, typeid(Boss), melee, "Trees/Soldier", {"Idle", "Walk"}, false},
        {EntityType::Healer, typeid(Healer), range, "Trees/Healer", {"Idle", "Walk"}, false},
        {EntityType::SpearLegend, typeid(Spear), melee, "Trees/Soldier", moving, false},
        {EntityType::ArcherTower, typeid(ArcherTower), range, "Trees/ArcherTower", {"Idle", "Moving", "Attack"}, false},
        {EntityType::ArcherTowerEnemy, typeid(ArcherTower), range, "Trees/ArcherTower", {"Idle", "Moving", "Attack"}, false},
    };
}

// Each kind as unit production makes it: the right class, dealer, tree and animator, its tree's
// every task offered by its own components, and a few battle steps taken without a fault.
TEST_F(TemplatesTest, EveryUnitKindIsMadeByItsProviderAndTakesPartInTheBattle) {
    // Raised by 0.7 before each use, so the 18 rows stand from y = -5.3 up to y = 6.6, allies at x
    // = 2 and enemies at x = 28. More rows carry the line further up.
    float y = -6.0f;
    std::vector<Entity*> units;
    for (const UnitCase& c : UnitCases()) {
        SCOPED_TRACE(std::string(ToString(c.kind)));
        const FactionType side = IsEnemyTwin(c.kind) ? FactionType::Enemy : FactionType::Ally;
        // Far apart, so that nobody finds anybody to fight.
        Entity& unit = Create(c.kind, side, {side == FactionType::Ally ? 2.0f : 28.0f, y += 0.7f, 0.0f});
        units.push_back(&unit);
        // typeid on a reference to a polymorphic object gives its dynamic type, so the match is
        // exact: a class derived from the expected one would fail as well.
        EXPECT_EQ(std::type_index(typeid(unit)), c.entityClass);
        EXPECT_EQ(unit.Type(), c.kind);
        // Looked up by the base class, so a dealer of the wrong class is still found and reported
        // by its type, and a miner with any dealer at all is caught.
        DamageDealer* dealer = unit.gameObject().GetComponent<DamageDealer>();
        if (c.dealer) {
            ASSERT_NE(dealer, nullptr);
            EXPECT_EQ(std::type_index(typeid(*dealer)), *c.dealer);
        } else {
            EXPECT_EQ(dealer, nullptr);
        }
        auto& tree = Get<platform::BehaviorTree>(unit);
        EXPECT_EQ(tree.treePath(), c.tree);
        EXPECT_NO_THROW(tree.Bind());
        platform::Animator& animator = BodyAnimator::Find(unit.gameObject());
        ASSERT_NE(animator.controller(), nullptr);
        // The animator is tied to the kind and not to the class, so twins that share one class
        // still need a controller each.
        EXPECT_EQ(animator.controller()->name(), "Animators/" + std::string(ToString(c.kind)));
        EXPECT_EQ(animator.controller()->defaultState(), "Idle");
        for (const char* state : c.states) EXPECT_NE(animator.controller()->FindState(state), nullptr) << state;
        // Equality checks both directions: a missing CountDown fails for a kind that counts, and a
        // stray one fails for a kind that does not.
        EXPECT_EQ(unit.gameObject().GetComponent<CountDown>() != nullptr, c.countsInArmy);
        const bool tower = c.kind == EntityType::ArcherTower || c.kind == EntityType::ArcherTowerEnemy;
        EXPECT_EQ(unit.gameObject().GetComponent<KillTrigger>() != nullptr, !tower) << "every unit but a tower leaves a ghost";
        EXPECT_EQ(Get<FactionComponent>(unit).Faction(), side);
    }
    // Frames run only after the whole table has been created, so all the units take these steps in
    // one shared world. A unit that died or dropped out of the registry on the way shows up in the
    // loop below.
    for (int i = 0; i < 30; ++i) Frame();
    for (Entity* unit : units) {
        EXPECT_TRUE(unit->IsAlive()) << ToString(unit->Type());
        EXPECT_TRUE(Registered(*unit)) << ToString(unit->Type());
    }
}

// A kind added to the kind table needs its template, its creator record and a case above;
// the statue is checked with the battle's field templates below.
TEST_F(TemplatesTest, EveryProducedKindOfTheKindTableHasATemplateARecordAndACase) {
    const std::vector<UnitCase> cases = UnitCases();
    for (const EntityType kind : ProducedKinds) {
        SCOPED_TRACE(std::string(ToString(kind)));
        const EntityProvider provider(kind);
        // Fatal for this test: a kind without a template ends the loop, whereas a missing record
        // or case is reported and the loop goes on.
        ASSERT_NE(provider.Template(), nullptr);
        EXPECT_NE(creators.GetEntityCreator(kind), nullptr);
        const bool covered =
            std::any_of(cases.begin(), cases.end(), [kind](const UnitCase& c) { return c.kind == kind; });
        // The comparison also works the other way round: a row for the statue in UnitCases would
        // fail here, since a statue is placed on the field and not produced like a unit.
        EXPECT_EQ(covered, kind != EntityType::Statue);
    }
}

TEST_F(TemplatesTest, TheSpearmanIsTheSoldierThatBlocks) {
    // Each call creates a new unit at the same spot and leaves it there. No frame is run in this
    // test, so the units standing on top of each other never act. The side is Ally even for an
    // enemy twin, which leaves the kind as the one thing that varies.
    const auto defenseOf = [&](EntityType kind) {
        Entity& unit = Create(kind, FactionType::Ally, {2.0f, 0.0f, 0.0f});
        return Get<Shootable>(unit).DefensePercent();
    };
    const std::int32_t spear = defenseOf(EntityType::Spear);
    for (EntityType other : {EntityType::Sword, EntityType::Archer, EntityType::Wizard, EntityType::Giant,
                             EntityType::Minion, EntityType::Healer}) {
        EXPECT_GT(spear, defenseOf(other)) << ToString(other);
    }
    // The legend may block just as well as the common spearman but not worse, while the six kinds
    // above must be strictly worse.
    EXPECT_GE(defenseOf(EntityType::SpearLegend), spear);
    EXPECT_EQ(defenseOf(EntityType::SpearEnemy), spear) << "twins behave alike";
}

// Projectiles come from their pools as the weapons take them; statue, mines and markers are
// placed as a level template places them.
TEST_F(TemplatesTest, PooledAndFieldTemplatesJoinTheBattle) {
    // Two of the rows share the class Magic and are told apart by their dealer alone, so checking
    // the class without the dealer would let a healing bolt pass for a harmful one.
    const struct {
        const char* path;
        std::type_index entityClass;
        std::type_index dealer;
    } projectiles[] = {
        {"Prefabs/Entities/Arrow", typeid(Arrow), typeid(InstantDamageDealer)},
        {"Prefabs/Entities/Magic", typeid(Magic), typeid(MagicDamageDealer)},
        {"Prefabs/Entities/Healee", typeid(Magic), typeid(HealerDamageDealer)},
        {"Prefabs/Entities/LaserRay", typeid(Ray), typeid(CastDamageDealer)},
    };
    // Kept outside the loop so that the providers live until the test ends, past the frames that
    // are run while their copies are in the world.
    std::vector<std::unique_ptr<PoolableProvider>> providers;
    for (const auto& p : projectiles) {
        SCOPED_TRACE(p.path);
        providers.push_back(std::make_unique<PoolableProvider>(p.path));
        Entity* copy = providers.back()->CreateInstance(world, FactionType::Ally, nullptr);
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(std::type_index(typeid(*copy)), p.entityClass);
        EXPECT_EQ(std::type_index(typeid(*copy->gameObject().GetComponent<DamageDealer>())), p.dealer);
        EXPECT_TRUE(Get<Poolable>(*copy).InstantiatedFromPool());
        // The parent is set first because the position that follows is local to it. At y = 20 the
        // projectiles are well away from the field pieces, which are placed at y = 0.
        copy->transform().SetParent(&view->transform(), false);
        copy->transform().SetLocalPosition({10.0f, 20.0f, 0.0f});
        EXPECT_TRUE(world.AddEntity(*copy));
    }

    Statue& statue = Place<Statue>("Prefabs/Entities/Statue", {-4.0f, 0.0f, 0.0f});
    // A placed statue has not gone through unit production, so its side and the values of its
    // creator record are applied by this separate call. The boss statue below uses the same record
    // with the other side.
    EntityProvider(EntityType::Statue).SetDefaultConfig(FactionType::Ally, statue, creators.GetEntityCreator(EntityType::Statue));
    Mine& mine = Place<Mine>("Prefabs/Entities/Mine", {6.0f, 0.0f, 0.0f});
    Base& base = Place<Base>("Prefabs/Entities/Base", {0.0f, 0.0f, 0.0f});
    Base& enemyBase = Place<Base>("Prefabs/Entities/BaseEnemy", {30.0f, 0.0f, 0.0f});
    Place<RearArea>("Prefabs/Entities/RearArea", {-3.0f, 0.0f, 0.0f});
    Place<RearArea>("Prefabs/Entities/RearAreaEnemy", {33.0f, 0.0f, 0.0f});
    Place<DefenseArea>("Prefabs/Entities/DefenseArea", {-2.0f, 0.0f, 0.0f});
    Place<DefenseArea>("Prefabs/Entities/DefenseAreaEnemy", {32.0f, 0.0f, 0.0f});
    Statue& bossStatue = Place<Statue>("Prefabs/Entities/StatueBoss", {34.0f, 0.0f, 0.0f});
    EntityProvider(EntityType::Statue)
        .SetDefaultConfig(FactionType::Enemy, bossStatue, creators.GetEntityCreator(EntityType::Statue));
    // The frames come before the checks, so what is read below is the state after the entities
    // have taken part in the battle.
    for (int i = 0; i < 5; ++i) Frame();

    EXPECT_FLOAT_EQ(statue.GetHealth()->MaxHealth(), 4000.0f);
    ASSERT_NE(statue.GetShootable()->Weapon(), nullptr) << "the laser is built from the shipping ray";
    EXPECT_NE(statue.AddGoldText(), nullptr);
    EXPECT_NE(statue.SunBeam(), nullptr);
    EXPECT_NE(mine.Gold(), nullptr);
    // Place is given a path and a position but no side, so the two base templates have to differ
    // in the faction they end up with.
    EXPECT_EQ(Get<FactionComponent>(base).Faction(), FactionType::Ally);
    EXPECT_EQ(Get<FactionComponent>(enemyBase).Faction(), FactionType::Enemy);

    // A ghost lives one frame and leaves nothing behind.
    Ghost& ghost = Ghost::Drop(*engine.resources().LoadPrefab("Prefabs/Entities/Ghost"), statue);
    // The plain reference cannot be used once the ghost is destroyed. This handle can still be
    // asked, and turns false when its object is gone, so it is taken before any frame runs.
    const platform::Ref<Ghost> gone(&ghost);
    EXPECT_NE(ghost.GetSkeletalAnimation(), nullptr);
    Frame();
    Frame();
    EXPECT_FALSE(gone);
}

// Binding is as far as this test goes: no frame is run, so it shows that the commanders' trees
// find their tasks, not that the commanders play well.
TEST_F(TemplatesTest, CommandersBindTheirTreesAndTheBoosterControlHasItsTimers) {
    for (const char* path : {"Prefabs/Entities/EnemyControlDual", "Prefabs/Entities/EnemyControlDefense"}) {
        SCOPED_TRACE(path);
        platform::GameObject* commander = platform::Instantiate(*engine.resources().LoadPrefab(path), &view->transform());
        EXPECT_NE(commander->GetComponent<EnemyControl>(), nullptr);
        auto* tree = commander->GetComponent<platform::BehaviorTree>();
        ASSERT_NE(tree, nullptr);
        EXPECT_NO_THROW(tree->Bind());
    }
    platform::GameObject* boosters =
        platform::Instantiate(*engine.resources().LoadPrefab("Prefabs/Entities/BoosterControl"), &view->transform());
    // Both components must sit on the root object of the one template, since GetComponent is asked
    // on that object for each.
    EXPECT_NE(boosters->GetComponent<BoosterControl>(), nullptr);
    EXPECT_NE(boosters->GetComponent<Boostable>(), nullptr);
}

}  // namespace
}  // namespace engine::templatetest
