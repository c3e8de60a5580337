/*
 * Battles built from the level templates are driven by simulated engine frames, and purchases,
 * cancels, retreats, healing, music and delayed spawns are checked against what the view reports.
 * Tests other than the last call Load, which instantiates a template, initialises its view with
 * callbacks that append to the fixture's vectors, and adds a component that steps the battle on
 * each frame. From there a test sets gold, issues orders and moves time on with RunSeconds.
 * Results are read back from the live world through small helpers, or from the recorded callbacks.
 */
#include "game/battle/LevelView.h"

#include <array>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/combat/Health.h"
#include "engine/entities/ArcherTower.h"
#include "engine/entities/Miner.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultGoldManager.h"
#include "engine/strategy/Creating.h"
#include "engine/world/DefaultEntityManager.h"
#include "engine/world/FixedStepDriver.h"
#include "game/battle/BattleSceneComponents.h"
#include "game/battle/CreateButton.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "support/RecordingAudioManager.h"

namespace {

using engine::ControlCommand;
using engine::EntityType;
using engine::FactionType;
using engine::LevelMode;
using game::LevelView;

// Frames are fed at the driver's own step, so a span of seconds converts directly into a number of
// frames in RunSeconds.
constexpr float kStep = engine::FixedStepDriver::kStep;

// Runs the battle inside the engine frame, where the level scene runs it.
class StepOnUpdate final : public platform::Component {
public:
    void Update() override {
        // The component exists for a moment before its view is assigned, hence the check. Passing
        // the engine's delta ties the battle to frame time rather than to a clock of its own.
        if (view) view->Step(platform::Time::deltaTime());
    }
    // Set by Load once Initialize has returned, so no step reaches a battle that is still being
    // assembled.
    platform::Ref<LevelView> view{};
};

// One recorded ChangeMusic call. The recording lambda fills it by position, so the field order has
// to match ally, enemy, boss.
struct Music {
    ControlCommand ally = ControlCommand::Defense;
    ControlCommand enemy = ControlCommand::Defense;
    bool hasBoss = false;
};

// A battle from a shipping level template, assembled as the level scene assembles it, with
// every callback of the scene recorded.
class LevelViewTest : public ::testing::Test {
protected:
    // The services, the random state and gravity are reached through static calls, not through the
    // fixture, so they are set again here to keep a test independent of the one before it. The
    // recording audio manager is registered as the AudioManager, which lets tests count the sounds
    // a battle plays.
    void SetUp() override {
        game::ServiceLocator::Clear();
        game::LocalServices::Register(std::make_unique<storetest::MemoryStorage>());
        game::ServiceLocator::Register<game::AudioManager>(audio);
        game::RegisterBattleSceneComponents();
        // A fixed seed makes whatever is drawn from this generator repeat from run to run.
        platform::Random::InitState(11);
        platform::Physics2D::SetGravity({0.0f, -10.0f});
    }
    // An error logged at any point fails the test here, even if its own checks passed. A test that
    // provokes errors on purpose must clear the sink before it ends.
    void TearDown() override {
        EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{});
        game::ServiceLocator::Clear();
    }

    // The mode's numeric value picks the template, so the table must stay in the order of
    // LevelMode. The level number goes only to Initialize and has no part in that choice.
    LevelView& Load(LevelMode mode, std::int32_t level = 1) {
        static constexpr const char* kTemplates[] = {"Prefabs/Levels/Level", "Prefabs/Levels/LevelDefense",
                                                     "Prefabs/Levels/LevelBoss", "Prefabs/Levels/LevelTime"};
        const char* path = kTemplates[static_cast<int>(mode)];
        platform::GameObject* root = platform::Instantiate(*engine.resources().LoadPrefab(path), nullptr);
        view = root->GetComponent<LevelView>();
        // gtest's ASSERT macros need a function returning void, and this one returns a reference,
        // so the check is an EXPECT that prints the template's path.
        EXPECT_NE(view, nullptr) << path;
        LevelView::Buttons buttons{};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = platform::GameObject::Create("CreateButton" + std::to_string(i))->AddComponent<game::CreateButton>();
        }
        // The local array hides the member of the same name, hence this->. Tests look at the
        // buttons through the member after Load.
        this->buttons = buttons;
        game::SceneCallback scene;
        // The callbacks have to be in place before Initialize, because it already reports through
        // them: the opening test finds the starting gold and two soldier counts recorded as soon
        // as Load returns.
        scene.GoldCallback = [this](std::int32_t gold) { golds.push_back(gold); };
        scene.GoldNotEnoughCallback = [this] { ++goldNotEnough; };
        scene.OnLevelCompleted = [this](bool win) { results.push_back(win); };
        scene.ChangeMusic = [this](ControlCommand ally, ControlCommand enemy, bool boss) {
            music.push_back({ally, enemy, boss});
        };
        game::SoldierCountCallback count;
        // The army never reports itself full, so a size limit plays no part in these tests.
        count.IsFull = [] { return false; };
        count.SetCount = [this](std::int32_t n) { counts.push_back(n); };
        view->Initialize(level, mode, buttons, scene, count);
        platform::GameObject::Create("Driver")->AddComponent<StepOnUpdate>()->view = view;
        return *view;
    }

    // Alive units of `kind` on `side`, in the order the world registered them.
    std::vector<engine::Entity*> Units(EntityType kind, FactionType side) const {
        std::vector<engine::Entity*> found;
        for (engine::Entity* e : view->World()->Entities()) {
            // The side comes from the component because the type does not settle it: a miner
            // bought by the enemy has the same type, Miner, as an ally's. The world's list also
            // holds entities that are not units, so one without a faction is passed over.
            auto* faction = e->gameObject().GetComponent<engine::FactionComponent>();
            if (e->Type() == kind && e->IsAlive() && faction && faction->Faction() == side) found.push_back(e);
        }
        return found;
    }
    // Miners of either kind (the enemy opens with MinerEnemy and buys Miner).
    std::size_t Miners(FactionType side) const {
        return Units(EntityType::Miner, side).size() + Units(EntityType::MinerEnemy, side).size();
    }
    // Index 0 is the ally's balance and index 1 the enemy's, the same order SetGold passes them
    // in. SetGold replaces both balances at once.
    std::int32_t Gold(FactionType side) const { return view->GoldManager()->Golds()[side == FactionType::Ally ? 0 : 1]; }
    void SetGold(std::int32_t ally, std::int32_t enemy) const { view->GoldManager()->SetGolds({ally, enemy}); }
    std::int32_t Cost(EntityType kind) const { return view->GetEntityCreator(kind)->Cost(); }
    float BuildSeconds(EntityType kind) const { return static_cast<float>(view->GetEntityCreator(kind)->Time()); }
    // Adding a half before the truncating cast rounds to the nearest frame. A quotient of 74.9999
    // becomes 75.4999 and gives 75 frames; without the half it would give 74.
    void RunSeconds(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds / kStep + 0.5f); i < n; ++i) engine.Frame(kStep);
    }
    std::vector<EntityType> AllyQueue() const { return view->CreateQueue(FactionType::Ally); }

    // Declared before the engine, so it is built first and destroyed last, and is in place while
    // the engine starts and shuts down.
    platform::ScopedLogCapture logs;
    platform::Engine engine;
    // The locator is given this same object. The fixture keeps its own share, so the counts stay
    // readable whatever the locator drops.
    std::shared_ptr<testsupport::RecordingAudioManager> audio =
        std::make_shared<testsupport::RecordingAudioManager>();
    // Null until Load has run. The helpers above dereference it without a check, so Load has to
    // come first.
    LevelView* view = nullptr;
    LevelView::Buttons buttons{};
    std::vector<std::int32_t> golds;
    std::vector<std::int32_t> counts;
    std::vector<bool> results;
    std::vector<Music> music;
    int goldNotEnough = 0;
};

TEST_F(LevelViewTest, EveryModeOpensWithTwoMinersASideExceptTheEnemyInDefence) {
    const std::tuple<LevelMode, std::size_t> cases[] = {
        {LevelMode::Dual, 2}, {LevelMode::Defense, 0}, {LevelMode::Boss, 2}, {LevelMode::Time, 2}};
    for (const auto& [mode, enemyMiners] : cases) {
        SCOPED_TRACE(std::string(engine::ToString(mode)));
        // The fixture is recycled by hand so that every mode starts from fresh services and the
        // same seed. TearDown also checks the log of the mode just finished. The recorded vectors
        // are not touched by SetUp, which is why those read below are cleared here.
        TearDown();
        SetUp();
        golds.clear();
        counts.clear();
        LevelView& battle = Load(mode);
        EXPECT_EQ(Units(EntityType::Miner, FactionType::Ally).size(), 2u);
        EXPECT_EQ(Miners(FactionType::Enemy), enemyMiners);
        // The opening miners are reported one at a time, 1 and then 2. The enemy's two add no
        // entries, as the count covers the ally's army only.
        EXPECT_EQ(counts, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(battle.SoldierCount(), 2);
        // Calling front() on an empty vector is undefined, so this check has to stop the test.
        ASSERT_FALSE(golds.empty());
        EXPECT_EQ(golds.front(), battle.Golds[0]);
        // Listed in button order: button 0 sells miners, button 1 swords, and so on. Other tests
        // rely on this when they look at buttons[1].
        const EntityType kinds[] = {EntityType::Miner, EntityType::Sword,  EntityType::Archer,
                                    EntityType::Spear, EntityType::Wizard, EntityType::Giant};
        for (std::size_t i = 0; i < buttons.size(); ++i) EXPECT_EQ(buttons[i]->Cost(), Cost(kinds[i])) << i;
        EXPECT_TRUE(battle.AllyStatue->gameObject().GetComponent<engine::Health>()->MaxHealth() > 0.0f);
        // The engine is shared by all passes of the loop, so the battle is removed at once and the
        // next mode does not load beside it.
        platform::DestroyImmediate(&battle.gameObject());
    }
}

TEST_F(LevelViewTest, GoldEqualToTheCostBuysAndOneLessChangesNothing) {
    LevelView& battle = Load(LevelMode::Dual);
    const std::int32_t cost = Cost(EntityType::Sword);

    SetGold(cost - 1, 0);
    // Taken after SetGold, so a report made by SetGold itself is already included and the refused
    // purchase must add none.
    const std::size_t reports = golds.size();
    EXPECT_FALSE(battle.CreateNewCreator(EntityType::Sword, FactionType::Ally));
    EXPECT_EQ(audio->Count(game::Audio::BuyWrong), 1);
    EXPECT_EQ(goldNotEnough, 1);
    EXPECT_EQ(Gold(FactionType::Ally), cost - 1);
    EXPECT_EQ(golds.size(), reports);
    EXPECT_TRUE(AllyQueue().empty());
    EXPECT_EQ(battle.SoldierCount(), 2);
    EXPECT_EQ(battle.CreatorOf(FactionType::Ally, EntityType::Sword), nullptr);

    SetGold(cost, 0);
    EXPECT_TRUE(battle.CreateNewCreator(EntityType::Sword, FactionType::Ally));
    // A balance equal to the price is enough: cost minus cost leaves 0, and that 0 is also
    // reported to the scene.
    EXPECT_EQ(Gold(FactionType::Ally), 0);
    EXPECT_EQ(golds.back(), 0);
    EXPECT_EQ(audio->Count(game::Audio::Tap), 1);
    // Two opening miners plus the sword just paid for. The count rises at purchase, although the
    // sword is not built yet.
    EXPECT_EQ(battle.SoldierCount(), 3);
    EXPECT_EQ(AllyQueue(), std::vector<EntityType>{EntityType::Sword});
    ASSERT_NE(battle.CreatorOf(FactionType::Ally, EntityType::Sword), nullptr);
    EXPECT_TRUE(buttons[1]->IsCancelShown());

    // The enemy's short purchase just fails, silently.
    EXPECT_FALSE(battle.CreateNewEnemyCreator(EntityType::Sword));
    // Still 1, from the ally's refused purchase further up.
    EXPECT_EQ(audio->Count(game::Audio::BuyWrong), 1);
}

TEST_F(LevelViewTest, PurchasesComeOutOneAtATimeInPurchaseOrder) {
    LevelView& battle = Load(LevelMode::Dual);
    // Enough gold that none of the three purchases is refused.
    SetGold(10000, 0);
    for (EntityType kind : {EntityType::Sword, EntityType::Archer, EntityType::Sword}) {
        ASSERT_TRUE(battle.CreateNewCreator(kind, FactionType::Ally));
    }
    // A side has one creator per kind, so both swords share one with a total of 2, while the queue
    // keeps three separate entries. Only the creator of the entry at the head runs; the other
    // stays paused.
    engine::Creating* swords = battle.CreatorOf(FactionType::Ally, EntityType::Sword);
    engine::Creating* archers = battle.CreatorOf(FactionType::Ally, EntityType::Archer);
    ASSERT_NE(swords, nullptr);
    ASSERT_NE(archers, nullptr);
    EXPECT_EQ(swords->Total(), 2);
    EXPECT_FALSE(swords->IsPaused());
    EXPECT_TRUE(archers->IsPaused());
    EXPECT_EQ(AllyQueue(), (std::vector<EntityType>{EntityType::Sword, EntityType::Archer, EntityType::Sword}));

    // The extra tenth of a second carries the run past the first sword's completion. The later
    // runs need no margin of their own, because each build starts when the previous one ends and
    // the tenth carries over.
    RunSeconds(BuildSeconds(EntityType::Sword) + 0.1f);
    EXPECT_EQ(Units(EntityType::Sword, FactionType::Ally).size(), 1u);
    EXPECT_EQ(swords->Total(), 1);
    // One sword is still owed, yet its creator pauses: the turn passes to the next purchase in the
    // queue, the archer, and not to the next unit of the same kind.
    EXPECT_TRUE(swords->IsPaused());
    EXPECT_FALSE(archers->IsPaused());
    EXPECT_EQ(AllyQueue(), (std::vector<EntityType>{EntityType::Archer, EntityType::Sword}));
    // This sound belongs to a unit coming out, so three purchases and one finished sword give 1.
    EXPECT_EQ(audio->Count(game::Audio::Buy), 1);

    RunSeconds(BuildSeconds(EntityType::Archer));
    EXPECT_EQ(Units(EntityType::Archer, FactionType::Ally).size(), 1u);
    // A creator goes away with its last unit, so the archers pointer must not be used from here
    // on.
    EXPECT_EQ(battle.CreatorOf(FactionType::Ally, EntityType::Archer), nullptr);
    EXPECT_EQ(AllyQueue(), std::vector<EntityType>{EntityType::Sword});
    EXPECT_FALSE(swords->IsPaused());

    RunSeconds(BuildSeconds(EntityType::Sword));
    EXPECT_EQ(Units(EntityType::Sword, FactionType::Ally).size(), 2u);
    EXPECT_EQ(battle.CreatorOf(FactionType::Ally, EntityType::Sword), nullptr);
    EXPECT_TRUE(AllyQueue().empty());
    EXPECT_FALSE(buttons[1]->IsCancelShown());
    // Bought units raised the army count when they were bought, not again when made.
    EXPECT_EQ(battle.SoldierCount(), 5);
}

TEST_F(LevelViewTest, CancellingTheLastSwordKeepsTheRunningOneAndItsProgress) {
    LevelView& battle = Load(LevelMode::Dual);
    SetGold(10000, 0);
    for (EntityType kind : {EntityType::Sword, EntityType::Archer, EntityType::Sword}) {
        ASSERT_TRUE(battle.CreateNewCreator(kind, FactionType::Ally));
    }
    // This has to stay shorter than a sword's build time. Otherwise the first sword would be out
    // already and the queue expected below would be different.
    RunSeconds(1.0f);
    engine::Creating* swords = battle.CreatorOf(FactionType::Ally, EntityType::Sword);
    ASSERT_NE(swords, nullptr);
    const float progress = swords->TimeProgress();
    ASSERT_GT(progress, 0.0f);
    // Read after the frames have run, since the balance can move during them. No frame runs
    // between here and the cancel, so the difference is exactly the refund.
    const std::int32_t gold = Gold(FactionType::Ally);

    // The queue is Sword, Archer, Sword, and a cancel takes the latest entry of the kind. The
    // sword at the head therefore keeps its place.
    battle.CancelCreateNewCreator(EntityType::Sword);
    EXPECT_EQ(AllyQueue(), (std::vector<EntityType>{EntityType::Sword, EntityType::Archer}));
    EXPECT_EQ(Gold(FactionType::Ally), gold + Cost(EntityType::Sword));
    EXPECT_EQ(golds.back(), gold + Cost(EntityType::Sword));
    // Two miners and three purchases make 5, less the cancelled one.
    EXPECT_EQ(battle.SoldierCount(), 4);
    // The creator must be the same object, because its build progress lives in it and has to
    // survive the cancel.
    EXPECT_EQ(battle.CreatorOf(FactionType::Ally, EntityType::Sword), swords);
    EXPECT_EQ(swords->Total(), 1);
    EXPECT_FALSE(swords->IsPaused());
    EXPECT_FLOAT_EQ(swords->TimeProgress(), progress);
}

TEST_F(LevelViewTest, CancellingTheOnlyArcherDestroysItsCreatorAndTheSwordRunsOn) {
    LevelView& battle = Load(LevelMode::Dual);
    SetGold(10000, 0);
    ASSERT_TRUE(battle.CreateNewCreator(EntityType::Sword, FactionType::Ally));
    ASSERT_TRUE(battle.CreateNewCreator(EntityType::Archer, FactionType::Ally));
    engine::Creating* archers = battle.CreatorOf(FactionType::Ally, EntityType::Archer);
    ASSERT_NE(archers, nullptr);
    // Creators are registered in the world as entities, so the cancel must lower this number by
    // exactly one, and without waiting for a frame.
    const std::size_t registered = battle.World()->Entities().size();

    battle.CancelCreateNewCreator(EntityType::Archer);
    EXPECT_EQ(battle.CreatorOf(FactionType::Ally, EntityType::Archer), nullptr);
    EXPECT_EQ(battle.World()->Entities().size(), registered - 1);
    EXPECT_EQ(AllyQueue(), std::vector<EntityType>{EntityType::Sword});
    engine::Creating* swords = battle.CreatorOf(FactionType::Ally, EntityType::Sword);
    ASSERT_NE(swords, nullptr);
    EXPECT_FALSE(swords->IsPaused());

    RunSeconds(BuildSeconds(EntityType::Sword) + 0.1f);
    EXPECT_EQ(Units(EntityType::Sword, FactionType::Ally).size(), 1u);
    EXPECT_TRUE(Units(EntityType::Archer, FactionType::Ally).empty());

    // A cancel with nothing of the kind bought still refunds, as the button allows it.
    const std::int32_t gold = Gold(FactionType::Ally);
    battle.CancelCreateNewCreator(EntityType::Giant);
    EXPECT_EQ(Gold(FactionType::Ally), gold + Cost(EntityType::Giant));
}

TEST_F(LevelViewTest, EnemyPurchasesMakeTheEnemyTwinsAndEnemyMiners) {
    LevelView& battle = Load(LevelMode::Dual);
    SetGold(0, 10000);
    ASSERT_TRUE(battle.CreateNewEnemyCreator(EntityType::Sword));
    ASSERT_TRUE(battle.CreateNewEnemyCreator(EntityType::Miner));
    // The count follows the ally's army, so it stays at the two opening miners whatever the enemy
    // buys.
    EXPECT_EQ(battle.SoldierCount(), 2);
    EXPECT_EQ(audio->Count(game::Audio::Tap), 0);
    // The two build times are added because units are made one after another. The rest is a margin
    // for the second to finish.
    RunSeconds(BuildSeconds(EntityType::Sword) + BuildSeconds(EntityType::Miner) + 0.2f);
    // An order for a Sword comes out as SwordEnemy on this side, whereas an order for a Miner
    // keeps its type.
    EXPECT_EQ(Units(EntityType::SwordEnemy, FactionType::Enemy).size(), 1u);
    EXPECT_TRUE(Units(EntityType::Sword, FactionType::Enemy).empty());
    EXPECT_EQ(Units(EntityType::Miner, FactionType::Enemy).size(), 1u);
    // Two MinerEnemy from the opening plus the bought Miner, which is why the helper adds both
    // types.
    EXPECT_EQ(Miners(FactionType::Enemy), 3u);
    EXPECT_EQ(audio->Count(game::Audio::Buy), 0);
}

TEST_F(LevelViewTest, RetreatedSoldiersRaiseTowersOneEveryThreeUpToFive) {
    LevelView& battle = Load(LevelMode::Dual);
    // Pairs of soldiers retreated and towers expected. The first soldier raises a tower and every
    // third one after it another, so n soldiers give 1 + (n - 1) / 3 in whole numbers, at most 5.
    // For 12 that is 1 + 3 = 4, for 13 it is 5, and for 20 it would be 7 but stays at 5.
    const std::tuple<int, std::size_t> steps[] = {{1, 1}, {3, 1}, {4, 2}, {7, 3}, {12, 4}, {13, 5}, {20, 5}};
    std::vector<engine::Entity*> soldiers;
    for (const auto& [retreated, towers] : steps) {
        // The totals are cumulative: soldiers from earlier steps still count, so the step to 4
        // sends only one more. CreateNewEntity makes a unit at once, without gold or queue.
        while (static_cast<int>(soldiers.size()) < retreated) {
            soldiers.push_back(battle.CreateNewEntity(EntityType::Sword, FactionType::Ally));
            battle.ByPassTheBaseWhenRetreat(*soldiers.back(), FactionType::Ally);
        }
        // The same soldier passing again is counted once.
        battle.ByPassTheBaseWhenRetreat(*soldiers.front(), FactionType::Ally);
        EXPECT_EQ(battle.RetreatedSoldiers(FactionType::Ally), static_cast<std::size_t>(retreated));
        EXPECT_EQ(battle.ArcherTowers(FactionType::Ally).size(), towers) << retreated << " retreated";
        EXPECT_EQ(Units(EntityType::ArcherTower, FactionType::Ally).size(), towers);
        for (const auto& tower : battle.ArcherTowers(FactionType::Ally)) {
            ASSERT_TRUE(tower);
            EXPECT_FALSE(tower->IsWait());
        }
    }
    EXPECT_TRUE(battle.ArcherTowers(FactionType::Enemy).empty());

    battle.DeactiveArcherTower(FactionType::Ally);
    for (const auto& tower : battle.ArcherTowers(FactionType::Ally)) EXPECT_TRUE(tower->IsWait());
}

TEST_F(LevelViewTest, StatueHealingIsAPercentOfItsMaximum) {
    LevelView& battle = Load(LevelMode::Dual);
    auto* health = battle.AllyStatue->gameObject().GetComponent<engine::Health>();
    health->SetMaxHealth(2000.0f);
    // Tops the damage up to exactly 1000 whatever had been taken before, so the statue starts at
    // 1000 of 2000.
    health->TakeDamage(1000.0f - health->TakenDamage());
    // 25 percent of the maximum is 500, giving 1500. Taken from the current value it would be 250
    // and give 1250.
    battle.GiveStatueHealth(FactionType::Ally, 25);
    EXPECT_FLOAT_EQ(health->Value(), 1500.0f);
    // Half of the maximum is 1000, which would lead to 2500, so the result also shows that healing
    // stops at the maximum.
    battle.GiveStatueHealth(FactionType::Ally, 50);
    EXPECT_FLOAT_EQ(health->Value(), 2000.0f);
}

TEST_F(LevelViewTest, CommandsChangeTheMusicAndTheBossStaysInIt) {
    LevelView& battle = Load(LevelMode::Boss);
    battle.Attack();
    battle.EnemyRetreat();
    // One entry for each command, from either side. Loading the battle has added none.
    ASSERT_EQ(music.size(), 2u);
    EXPECT_EQ(music[0].ally, ControlCommand::Attack);
    EXPECT_EQ(music[1].enemy, ControlCommand::Retreat);
    EXPECT_FALSE(music[1].hasBoss);
    EXPECT_EQ(battle.AllyCommand(), ControlCommand::Attack);

    battle.CreateBoss(FactionType::Enemy);
    EXPECT_EQ(Units(EntityType::Boss, FactionType::Enemy).size(), 1u);
    battle.Defense();
    battle.EnemyAttack();
    // Creating the boss reports once by itself at index 2, then the two commands follow at 3 and
    // 4. All three carry the boss flag.
    ASSERT_EQ(music.size(), 5u);
    for (std::size_t i = 2; i < music.size(); ++i) EXPECT_TRUE(music[i].hasBoss) << i;
    EXPECT_EQ(music.back().ally, ControlCommand::Defense);
    EXPECT_EQ(music.back().enemy, ControlCommand::Attack);
}

TEST_F(LevelViewTest, DelayedEnemyUnitsWaitForUnpausedEngineTime) {
    LevelView& battle = Load(LevelMode::Dual);
    battle.CreateInstantNewEnemyWithDelay(EntityType::SwordEnemy, 3.0f);
    RunSeconds(1.5f);
    // A dialog pauses the game: the unit waits.
    platform::Time::SetTimeScale(0.0f);
    // Longer than the 1.5 seconds still to wait, so a delay that ignored the time scale would end
    // here.
    RunSeconds(5.0f);
    EXPECT_TRUE(Units(EntityType::SwordEnemy, FactionType::Enemy).empty());
    // The scale is set through a static call, so it has to be put back before the test ends.
    platform::Time::SetTimeScale(1.0f);
    // 1.5 + 1.4 is 2.9 seconds of running time, just short of the delay of 3; the next 0.2 takes
    // it to 3.1.
    RunSeconds(1.4f);
    EXPECT_TRUE(Units(EntityType::SwordEnemy, FactionType::Enemy).empty());
    RunSeconds(0.2f);
    const auto made = Units(EntityType::SwordEnemy, FactionType::Enemy);
    ASSERT_EQ(made.size(), 1u);
    // The tolerance leaves room for any movement in the few frames since the unit appeared.
    EXPECT_NEAR(made[0]->transform().localPosition().x, battle.enemyProviderPosition->localPosition().x, 0.5f);
}

TEST_F(LevelViewTest, TheLevelLengthIsTheEnemySpawnPoint) {
    LevelView& battle = Load(LevelMode::Dual);
    // The length is an x coordinate in the world, not the distance between the two spawn points.
    EXPECT_FLOAT_EQ(battle.GetLevelLength(), battle.enemyProviderPosition->position().x);
    EXPECT_GT(battle.GetLevelLength(), battle.providerPosition->position().x);
    EXPECT_FALSE(battle.GetActiveSoldiers().empty());
}

TEST_F(LevelViewTest, ATemplateWithoutABoosterControlCannotBeAssembled) {
    // Assembled by hand, because Load would call Initialize before the control could be taken out.
    platform::GameObject* root = platform::Instantiate(*engine.resources().LoadPrefab("Prefabs/Levels/Level"), nullptr);
    platform::Transform* control = root->transform().Find("BoosterControl");
    ASSERT_NE(control, nullptr);
    platform::DestroyImmediate(&control->gameObject());
    LevelView* battle = root->GetComponent<LevelView>();
    EXPECT_ANY_THROW(battle->Initialize(1, LevelMode::Dual, {}, {}, {}));
    platform::DestroyImmediate(root);
    // Errors logged by the failed assembly would otherwise fail the test in TearDown. Clearing
    // comes after the root is destroyed, so messages from that are dropped too.
    logs.sink().clear();
}

}  // namespace
