/*
 * Kills statues, bosses and plain units and checks what their dropper components leave behind. A
 * test adds an entity with a dropper to the world, kills it, and runs world.Step, whose
 * destruction pass turns the death into a ghost. The following engine.Frame gives that ghost its
 * first frame, in which it reports to the level manager and disappears. The manager's callbacks
 * are recorded as text in calls, so the split between Step and Frame decides when a result may
 * show up there.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/CombatComponents.h"
#include "engine/combat/HasBody.h"
#include "engine/components/BossDropper.h"
#include "engine/components/CountDown.h"
#include "engine/components/Dropper.h"
#include "engine/components/Ghost.h"
#include "engine/components/KillTriggerComponents.h"
#include "engine/components/SkeletalAnimation.h"
#include "engine/components/StatueBossDropper.h"
#include "engine/components/StatueDropper.h"
#include "engine/components/UnitComponents.h"
#include "engine/manager/DefaultLevelManagerTestSupport.h"
#include "engine/world/DestructionActivity.h"
#include "engine/world/WorldComponents.h"
#include "platform/core/Ref.h"
#include "platform/log/Log.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"

namespace engine::test {
namespace {

using Calls = std::vector<std::string>;

// Deaths in a world that runs its destruction pass, with ghosts that report to a real level
// manager; the battle's result arrives through its recorded callbacks.
class KillTriggerTest : public LevelTest {
protected:
    // Component types are registered before the ghost template is loaded, because templates name
    // their components by registered type. The fixture is built anew for each test, so these
    // registrations are repeated on the same registry instance and have to bear that.
    KillTriggerTest() {
        platform::RegisterPlatformComponents();
        RegisterWorldComponents();
        RegisterCombatComponents();
        RegisterUnitComponents();
        RegisterKillTriggerComponents();
        // Gives Sword a name of its own in the registry, so that the JSON template of the walker
        // test can ask for it.
        platform::ComponentRegistry::Instance().Register<Sword>("KillTriggerTestSword");
        UseTestData(engine, "components");
        world.AddActivity(std::make_unique<DestructionActivity>(world));
        ghostTemplate = engine.resources().LoadPrefab("Prefabs/Entities/Ghost");
    }

    // Kills the statue through its health, with a dropper of type D already in place. It uses
    // EXPECT rather than ASSERT because a function that returns a value cannot contain a fatal
    // assertion. The statue is dead on return, but the ghost appears only with the next
    // world.Step.
    template <class D>
    D& Fallen(engine::Statue& statue) {
        D* dropper = statue.gameObject().AddComponent<D>();
        dropper->SetGhostTemplate(ghostTemplate);
        EXPECT_TRUE(world.AddEntity(statue));
        HealthOf(statue).TakeDamage(2 * HealthOf(statue).GetMaxHealth());
        EXPECT_FALSE(statue.IsAlive());
        return *dropper;
    }

    // Returns Refs instead of pointers, so a test can keep one across a frame and see it turn
    // false once the ghost is destroyed.
    std::vector<platform::Ref<Ghost>> Ghosts() const {
        const auto found = view->GetComponentsInChildren<Ghost>();
        return {found.begin(), found.end()};
    }

    // Loops over several cases call this first, so that one battle's calls are not counted in the
    // next. The world's pointer is renewed straight after the assignment, since the former manager
    // is gone by then.
    void NewBattle() {
        calls.clear();
        level = std::make_unique<DefaultLevelManager>(world, RecordingCallback(), 2);
        world.Managers().level = level.get();
    }

    std::shared_ptr<const platform::Prefab> ghostTemplate;
};

TEST_F(KillTriggerTest, AFallenStatueEndsTheBattleAtItsGhostsFirstFrame) {
    struct Case {
        FactionType faction;
        const char* result;
    };
    // The flag tells whether the ally side won: the ally's fallen statue gives false, the enemy's
    // gives true.
    for (const Case c : {Case{FactionType::Ally, "LevelCompleted(false)"}, Case{FactionType::Enemy, "LevelCompleted(true)"}}) {
        NewBattle();
        Fallen<StatueDropper>(MakeStatue("Statue", c.faction));
        world.Step(kStep);
        const auto ghosts = Ghosts();
        ASSERT_EQ(ghosts.size(), 1u);
        EXPECT_TRUE(calls.empty()) << "reported before the ghost's first frame";

        engine.Frame(kStep);
        EXPECT_EQ(calls, (Calls{c.result})) << ToString(c.faction);
        EXPECT_FALSE(ghosts[0]) << "the ghost outlived its first frame";
        // A second frame must not add a second report.
        engine.Frame(kStep);
        EXPECT_EQ(calls.size(), 1u);
    }
}

TEST_F(KillTriggerTest, TheBossStatueOrdersTheAttackAndBringsOnTheBossWithoutAResult) {
    // The same path as for an ordinary statue, with a different dropper. Comparing whole lists
    // also fixes the order, attack before boss, and rules out a LevelCompleted call.
    Fallen<StatueBossDropper>(MakeStatue("EnemyStatue", FactionType::Enemy));
    world.Step(kStep);
    engine.Frame(kStep);
    EXPECT_EQ(calls, (Calls{"Attack", "CreateBoss(Enemy)"}));
}

TEST_F(KillTriggerTest, OnlyTheEnemyBossWinsTheBattleByFalling) {
    struct Case {
        FactionType faction;
        Calls reported;
    };
    // An ally boss that falls must leave the list empty; its ghost alone does not end the battle.
    for (const Case& c : {Case{FactionType::Ally, {}}, Case{FactionType::Enemy, {"LevelCompleted(true)"}}}) {
        NewBattle();
        Sword& boss = Make<Sword>("Boss", c.faction);
        // A Sword whose type is set to Boss is enough here, since the dropper under test is added
        // by hand.
        boss.SetType(EntityType::Boss);
        boss.gameObject().AddComponent<BossDropper>()->SetGhostTemplate(ghostTemplate);
        ASSERT_TRUE(world.AddEntity(boss));
        boss.KillMe();
        world.Step(kStep);
        engine.Frame(kStep);
        EXPECT_EQ(calls, c.reported) << ToString(c.faction);
    }
}

TEST_F(KillTriggerTest, AUnitLeavesAGhostWithItsPlaceFacingAndSkinAndGivesItsPlaceInTheArmyBack) {
    // Built from a template, as the battle builds units.
    const auto unitTemplate = platform::Prefab::Parse(R"({"name": "Walker",
        "position": [3, 1.5, 0.25],
        "components": [
          {"type": "KillTriggerTestSword"}, {"type": "Updater"}, {"type": "FactionComponent", "faction": "Ally"},
          {"type": "HasBody", "body": "Body"}, {"type": "SkeletalAnimation", "skinName": "Level2"},
          {"type": "Dropper", "ghostTemplate": "Prefabs/Entities/Ghost"}, {"type": "CountDown"} ],
        "children": [ {"name": "Body", "scale": [-1, 1, 1]} ] })",
                                                      "Walker");
    // Placed under the view, where Ghosts() searches and where the ghost is expected to appear as
    // well.
    platform::GameObject* walker = platform::Instantiate(*unitTemplate, &view->transform());
    auto& unit = *walker->GetComponent<Sword>();
    std::vector<std::int32_t> countChanges;
    // Set before the unit joins the world, so a change reported on joining would be recorded too.
    // The expected list {-1} therefore also shows that joining reports nothing.
    walker->GetComponent<CountDown>()->SetSoldierCountCallback(
        [&countChanges](std::int32_t change) { countChanges.push_back(change); });
    ASSERT_TRUE(world.AddEntity(unit));

    unit.KillMe();
    world.Step(kStep);
    const auto ghosts = Ghosts();
    ASSERT_EQ(ghosts.size(), 1u);
    // This reference is good only until engine.Frame below, which destroys the ghost.
    const Ghost& ghost = *ghosts[0];
    EXPECT_EQ(ghost.transform().parent(), &view->transform());
    EXPECT_EQ(ghost.transform().localPosition(), platform::Vector3(3.0f, 1.5f, 0.25f));
    // The walker's Body child is mirrored with x scale -1, and the ghost carries that facing on
    // its own transform.
    EXPECT_EQ(ghost.transform().localScale().x, -1.0f);
    ASSERT_NE(ghost.GetSkeletalAnimation(), nullptr);
    EXPECT_EQ(ghost.GetSkeletalAnimation()->Skin(), "Level2");
    // A plain unit's ghost has nothing to report, which is why calls is still empty after its
    // first frame.
    EXPECT_FALSE(ghost.HasFallToDieCallback());
    EXPECT_EQ(countChanges, (std::vector<std::int32_t>{-1}));

    engine.Frame(kStep);
    EXPECT_TRUE(Ghosts().empty());
    EXPECT_TRUE(calls.empty());
}

TEST_F(KillTriggerTest, AnEnemyUnitWithoutACountCallbackCountsNothing) {
    Sword& unit = Make<Sword>("Enemy", FactionType::Enemy);
    // No callback is set on this CountDown, and the death must still run to its end: the unit
    // leaves the world.
    unit.gameObject().AddComponent<CountDown>();
    ASSERT_TRUE(world.AddEntity(unit));
    unit.KillMe();
    world.Step(kStep);
    EXPECT_TRUE(world.Entities().empty());
}

TEST_F(KillTriggerTest, AStatueThatCannotLeaveAGhostIsLoggedAndStillEndsTheBattle) {
    // A template that parses and can be built but lacks the Ghost component, as opposed to the
    // null template of the first case.
    const auto hollow = platform::Prefab::Parse(R"({"name": "Hollow", "components": [{"type": "SkeletalAnimation"}]})",
                                                "Hollow");
    struct Case {
        std::shared_ptr<const platform::Prefab> ghost;
        const char* logged;
    };
    for (const Case& c : {Case{nullptr, "StatueDropper on \"EnemyStatue\" has no ghost template"},
                          Case{hollow, "ghost template \"Hollow\" has no Ghost component"}}) {
        NewBattle();
        // A fresh capture for each case, so that exactly one error is expected each time.
        platform::ScopedLogCapture log;
        engine::Statue& statue = MakeStatue("EnemyStatue", FactionType::Enemy);
        // Fallen is not used here because it would set the working ghost template.
        statue.gameObject().AddComponent<StatueDropper>()->SetGhostTemplate(c.ghost);
        ASSERT_TRUE(world.AddEntity(statue));
        HealthOf(statue).TakeDamage(5000.0f);
        world.Step(kStep);

        // With no ghost to wait for, the result is already reported in the step itself, before any
        // frame has run.
        EXPECT_EQ(calls, (Calls{"LevelCompleted(true)"}));
        const auto errors = log.sink().texts("error");
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        // The frame lets pending destructions finish; after it neither the statue's object nor
        // anything built from the hollow template may remain.
        engine.Frame(kStep);
        EXPECT_EQ(view->transform().childCount(), 0) << "something was left behind";
    }
}

}  // namespace
}  // namespace engine::test
