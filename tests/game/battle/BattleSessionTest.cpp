/*
 * Drives a battle session in fixed steps and through its button handlers, and checks gold, army,
 * boosters, music, time limit and result. The fixture fills the service locator with services over
 * in-memory storage and a recording audio manager. A session takes its level from the level store
 * there, so the store is set before the session is built. The last test lets a bot play a whole
 * battle twice and demands the same outcome, which rests on a seeded random generator, a fresh
 * engine and equal stocks of boosters.
 */
#include "game/battle/BattleSession.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/FactionComponent.h"
#include "engine/manager/DefaultGoldManager.h"
#include "vocabulary/BoosterType.h"
#include "vocabulary/ControlCommand.h"
#include "engine/world/Entity.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "game/battle/CreateButton.h"
#include "game/battle/LevelView.h"
#include "game/battle/PlayerBot.h"
#include "services/AudioManager.h"
#include "services/BoosterStoreManager.h"
#include "services/ConfigError.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DefaultLevelStoreManager.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/scene/Scene.h"
#include "support/RecordingAudioManager.h"

namespace {

using engine::BoosterType;
using engine::ControlCommand;
using engine::EntityType;
using engine::FactionType;
using engine::LevelMode;
using game::Audio;
using game::BattleSession;
using game::PlayerBot;

// Every step has this fixed length, so a test's play time follows from its number of steps and not
// from the speed of the machine.
constexpr float kFrame = 1.0f / 60.0f;

// A battle session over in-memory progress, at the level a test asks for.
class BattleSessionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The locator is shared by the whole process, so anything an earlier test registered is
        // cleared first. The recording audio manager is registered after the local services so
        // that it is the one battles play through.
        game::ServiceLocator::Clear();
        game::LocalServices::Register(std::make_unique<storetest::MemoryStorage>());
        game::ServiceLocator::Register<game::AudioManager>(audio);
    }
    void TearDown() override {
        // The session ends before the log is checked, so errors logged while it is torn down fail
        // the test too, and before the services it uses are cleared.
        session.reset();
        EXPECT_EQ(logs.sink().texts("error"), std::vector<std::string>{});
        game::ServiceLocator::Clear();
    }

    BattleSession& Start(std::int32_t level, BattleSession::Options options = {}, std::uint32_t seed = 7) {
        // The old battle must be gone before the new one is built, or both would live in the same
        // engine for a while. It also leaves the pointer null if the constructor throws.
        // References returned by an earlier call are invalid from here on.
        session.reset();
        // The level is set through the concrete store; a cast to a reference throws if some other
        // store is registered, instead of going on with the wrong level.
        dynamic_cast<game::DefaultLevelStoreManager&>(game::ServiceLocator::Resolve<game::LevelStoreManager>())
            .SetLastLevel(level);
        // Seeding comes before construction so that random draws made while the battle is being
        // built are repeatable as well.
        platform::Random::InitState(seed);
        session = std::make_unique<BattleSession>(*engine, options);
        return *session;
    }
    void RunSeconds(float seconds) {
        // Half a frame is added before the cut to an integer, so a product a little under a whole
        // number does not lose a step: 1.1 seconds give 66 steps.
        for (int i = 0, n = static_cast<int>(seconds * 60.0f + 0.5f); i < n; ++i) session->Step(kFrame);
    }
    void SetGold(std::int32_t ally) const {
        // Both sides are set at once, so the enemy's present gold is passed back unchanged.
        session->View().GoldManager()->SetGolds({ally, session->Gold(FactionType::Enemy)});
    }
    const std::vector<EntityType>& AllyQueue() const { return session->View().CreateQueue(FactionType::Ally); }
    game::BoosterStoreManager& Boosters() const { return game::ServiceLocator::Resolve<game::BoosterStoreManager>(); }

    // Members are destroyed from last to first: the session goes before the engine it was built
    // on, and the log capture outlives both.
    platform::ScopedLogCapture logs;
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    std::shared_ptr<testsupport::RecordingAudioManager> audio = std::make_shared<testsupport::RecordingAudioManager>();
    std::unique_ptr<BattleSession> session;
};

TEST_F(BattleSessionTest, TheLevelStoreChoosesModeAndUnlockedButtons) {
    // Listed in the order in which the buttons unlock, so a level showing n buttons shows the
    // first n: level 3 has the miner, the sword and the archer.
    constexpr EntityType kinds[] = {EntityType::Miner, EntityType::Sword,  EntityType::Archer,
                                    EntityType::Spear, EntityType::Wizard, EntityType::Giant};
    const std::tuple<std::int32_t, LevelMode, std::size_t> cases[] = {
        {1, LevelMode::Dual, 2},  {3, LevelMode::Dual, 3},  {5, LevelMode::Defense, 3}, {8, LevelMode::Time, 3},
        {10, LevelMode::Dual, 4}, {20, LevelMode::Boss, 5}, {26, LevelMode::Dual, 6},
    };
    for (const auto& [level, mode, shown] : cases) {
        SCOPED_TRACE(level);
        BattleSession& battle = Start(level);
        EXPECT_EQ(battle.Level(), level);
        EXPECT_EQ(battle.Mode(), mode);
        for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(battle.IsCreateButtonShown(kinds[i]), i < shown) << i;
        EXPECT_EQ(battle.TimeRemaining().has_value(), mode == LevelMode::Time);
        EXPECT_EQ(battle.ArmyCount(), 2);
        EXPECT_EQ(battle.MaxSoldier(), battle.View().maxSoldier);
        EXPECT_EQ(battle.UnitsMade(FactionType::Ally), 2);
        // Each side begins with two units, except the enemy of a defence level, who begins with
        // none.
        EXPECT_EQ(battle.UnitsMade(FactionType::Enemy), mode == LevelMode::Defense ? 0 : 2);
        // Taking the last element of an empty vector is undefined, so the test stops here if no
        // music was played.
        ASSERT_FALSE(audio->music.empty());
        // The recorder is kept from one level to the next, so only the last entry belongs to this
        // battle.
        EXPECT_EQ(audio->music.back(), mode == LevelMode::Defense ? Audio::PlayingDefense : Audio::PlayingDual);
    }
}

TEST_F(BattleSessionTest, ABattleThatCannotBeBuiltThrowsAndLeavesNothingBehind) {
    // One document read before the battle's objects exist, one read while they are assembled.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {game::ConfigKey::LevelMode, R"({"level_mode": {"defense": [5]}})"},
        {game::ConfigKey::EntityCreator, "{}"},
    };
    auto& config = game::ServiceLocator::Resolve<game::ConfigManager>();
    for (const auto& [key, text] : cases) {
        SCOPED_TRACE(std::string(key));
        // A copy of the working document, put back at the end of the round so that the next case
        // meets a single fault.
        const std::string good = config.GetString(key);
        config.SetDefaultString(key, text);
        try {
            Start(1);
            ADD_FAILURE() << "built";
        } catch (const game::ConfigError& e) {
            // The message has to name the document at fault, or a broken configuration would be
            // hard to trace.
            EXPECT_NE(std::string(e.what()).find(key), std::string::npos) << e.what();
        }
        EXPECT_EQ(session, nullptr);
        // The engine outlives the failed battle, so scene objects created before the exception
        // must have been taken out again.
        for (const auto& root : engine->activeScene().roots()) EXPECT_NE(root->name(), "LevelScene");
        config.SetDefaultString(key, good);
    }
    // With the good documents restored, the same engine can still build a battle after two
    // failures.
    EXPECT_EQ(Start(1).Level(), 1);
}

TEST_F(BattleSessionTest, AHiddenButtonBuysNothing) {
    BattleSession& battle = Start(1);
    // More than enough gold, so the refusal below can only come from the button being hidden at
    // level 1.
    SetGold(10000);
    EXPECT_FALSE(battle.OnCreateButtonClicked(EntityType::Archer));
    EXPECT_EQ(battle.Gold(FactionType::Ally), 10000);
    EXPECT_TRUE(AllyQueue().empty());
    // A hidden button is refused silently, unlike a full army or short gold, which play the sound.
    EXPECT_EQ(audio->Count(Audio::BuyWrong), 0);
    // A kind that has no create button at all is a caller's mistake and throws, where a hidden
    // button merely returns false.
    EXPECT_THROW(battle.OnCreateButtonClicked(EntityType::Boss), std::invalid_argument);
}

TEST_F(BattleSessionTest, AFullArmyRefusesWithBuyWrongBeforeAnyGoldIsSpent) {
    BattleSession& battle = Start(1);
    // Gold must not run out before the army is full. No step is run while buying, so the count
    // grows from the purchases themselves: units still in the queue take up room. A refused
    // purchase ends the test instead of looping for ever.
    SetGold(100000);
    while (battle.ArmyCount() < battle.MaxSoldier()) ASSERT_TRUE(battle.OnCreateButtonClicked(EntityType::Sword));
    EXPECT_TRUE(battle.IsArmyFull());
    const std::int32_t gold = battle.Gold(FactionType::Ally);
    const std::size_t queued = AllyQueue().size();

    // The unchanged gold, queue and count show that the refusal happens before anything is paid or
    // queued, and only the army's alarm rings.
    EXPECT_FALSE(battle.OnCreateButtonClicked(EntityType::Miner));
    EXPECT_EQ(audio->Count(Audio::BuyWrong), 1);
    EXPECT_EQ(battle.ArmyFullAlarms(), 1);
    EXPECT_EQ(battle.GoldAlarms(), 0);
    EXPECT_EQ(battle.Gold(FactionType::Ally), gold);
    EXPECT_EQ(AllyQueue().size(), queued);
    EXPECT_EQ(battle.ArmyCount(), battle.MaxSoldier());

    // A cancelled purchase makes room again.
    EXPECT_TRUE(battle.OnCancelCreateButtonClicked(EntityType::Sword));
    EXPECT_FALSE(battle.IsArmyFull());
    EXPECT_TRUE(battle.OnCreateButtonClicked(EntityType::Miner));
}

TEST_F(BattleSessionTest, ShortGoldRingsTheGoldBarAndNotTheArmyCount) {
    BattleSession& battle = Start(1);
    // One gold short is the closest case that must still be refused.
    SetGold(battle.Cost(EntityType::Sword) - 1);
    EXPECT_FALSE(battle.OnCreateButtonClicked(EntityType::Sword));
    EXPECT_EQ(audio->Count(Audio::BuyWrong), 1);
    EXPECT_EQ(battle.GoldAlarms(), 1);
    EXPECT_EQ(battle.ArmyFullAlarms(), 0);
}

TEST_F(BattleSessionTest, CancelIsThereOnlyWhileAUnitOfTheKindIsBeingMade) {
    BattleSession& battle = Start(1);
    SetGold(1000);
    // With nothing in production, cancelling must not hand out a refund or lower the army count.
    EXPECT_FALSE(battle.OnCancelCreateButtonClicked(EntityType::Sword));
    EXPECT_EQ(battle.Gold(FactionType::Ally), 1000);
    EXPECT_EQ(battle.ArmyCount(), 2);

    ASSERT_TRUE(battle.OnCreateButtonClicked(EntityType::Sword));
    EXPECT_TRUE(battle.Button(EntityType::Sword).IsCancelShown());
    EXPECT_TRUE(battle.OnCancelCreateButtonClicked(EntityType::Sword));
    // The whole price is returned, and the place in the army is freed along with it.
    EXPECT_EQ(battle.Gold(FactionType::Ally), 1000);
    EXPECT_EQ(battle.ArmyCount(), 2);
    EXPECT_TRUE(AllyQueue().empty());
    EXPECT_FALSE(battle.OnCancelCreateButtonClicked(EntityType::Sword));
}

TEST_F(BattleSessionTest, CommandsLightTheirButtonAndChangeTheMusic) {
    BattleSession& battle = Start(1);
    battle.OnAttackButtonClicked();
    EXPECT_EQ(battle.AllyCommand(), ControlCommand::Attack);
    EXPECT_EQ(battle.HighlightedCommand(), ControlCommand::Attack);
    EXPECT_EQ(audio->music.back(), Audio::PlayingAttack);
    battle.OnRetreatButtonClicked();
    EXPECT_EQ(battle.HighlightedCommand(), ControlCommand::Retreat);
    // Any calmer command brings back the level's own music, which is the Dual track here and the
    // Defense track at level 5 below.
    EXPECT_EQ(audio->music.back(), Audio::PlayingDual);
    battle.OnDefenseButtonClicked();
    EXPECT_EQ(battle.AllyCommand(), ControlCommand::Defense);
    EXPECT_EQ(audio->Count(Audio::Tap), 3);

    Start(5).OnAttackButtonClicked();
    session->OnDefenseButtonClicked();
    EXPECT_EQ(audio->music.back(), Audio::PlayingDefense);
}

TEST_F(BattleSessionTest, OnlyOwnedBoostersFireAndEachFiringTakesOne) {
    BattleSession& battle = Start(1);
    // Clicking a booster that is not owned still gives the tap sound, but nothing fires and the
    // stock stays at 0 instead of going negative.
    EXPECT_FALSE(battle.OnBoosterClicked(BoosterType::SwordRage));
    EXPECT_EQ(Boosters().GetBoosterValue(BoosterType::SwordRage), 0);
    EXPECT_EQ(audio->Count(Audio::Tap), 1);

    Boosters().AddBooster(BoosterType::SwordRage);
    EXPECT_EQ(battle.BoostersOwned(BoosterType::SwordRage), 1);
    EXPECT_TRUE(battle.OnBoosterClicked(BoosterType::SwordRage));
    EXPECT_EQ(Boosters().GetBoosterValue(BoosterType::SwordRage), 0);
    EXPECT_FALSE(battle.OnBoosterClicked(BoosterType::SwordRage));

    RunSeconds(1.0f);
    // Progress exists only for a booster that is running. One second after firing it lies strictly
    // between start and end, while the booster that was never fired has no value at all.
    const std::optional<float> progress = battle.BoosterProgress(BoosterType::SwordRage);
    ASSERT_TRUE(progress.has_value());
    EXPECT_GT(*progress, 0.0f);
    EXPECT_LT(*progress, 1.0f);
    EXPECT_FALSE(battle.BoosterProgress(BoosterType::MinerHarder).has_value());
}

TEST_F(BattleSessionTest, TheTimeLimitEndsATimeLevelAsALoss) {
    BattleSession::Options options;
    // A short limit lets the test reach the end of a Time level in about two seconds of play.
    options.timeLimit = 2.0f;
    BattleSession& battle = Start(8, options);
    RunSeconds(1.0f);
    EXPECT_FALSE(battle.Finished());
    // The tolerance of 0.05 seconds equals three frames, enough for a countdown that begins or
    // rounds a little differently.
    EXPECT_NEAR(*battle.TimeRemaining(), 1.0f, 0.05f);
    RunSeconds(1.1f);
    EXPECT_EQ(battle.GetResult(), BattleSession::Result::Loss);
    const std::int64_t frames = battle.Frames();
    // A finished battle ignores further steps: the frame counter stands still, and purchases are
    // refused as well.
    battle.Step(kFrame);
    EXPECT_EQ(battle.Frames(), frames);
    EXPECT_FALSE(battle.OnCreateButtonClicked(EntityType::Miner));

    // Other modes have no countdown.
    BattleSession& dual = Start(1, options);
    // Runs past the same two second limit, which was passed in again but has no effect on a Dual
    // level.
    RunSeconds(2.5f);
    EXPECT_FALSE(dual.Finished());
}

// A unit whose body overlaps the area behind its base when it appears counts as sheltering
// there: it stops, and no enemy may target it. The widest units, the boss above all, must
// appear clear of it and walk out.
TEST_F(BattleSessionTest, TheWidestUnitsWalkOutOfTheirSpawnPoints) {
    // One level of each mode: Dual, Defense, Time and Boss, in this order.
    for (std::int32_t level : {1, 5, 8, 20}) {
        SCOPED_TRACE(level);
        BattleSession& battle = Start(level);
        game::LevelView& view = battle.View();
        std::vector<std::pair<engine::Entity*, float>> units;
        for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
            for (EntityType kind : {EntityType::Boss, EntityType::Giant}) {
                engine::Entity* unit = view.CreateNewEntity(kind, side);
                // The starting place is noted at once, because the distance walked is measured
                // against it after the units have moved.
                units.emplace_back(unit, unit->transform().localPosition().x);
            }
        }
        RunSeconds(3.0f);
        for (const auto& [unit, spawnX] : units) {
            SCOPED_TRACE(engine::ToString(unit->Type()));
            const auto* faction = unit->gameObject().GetComponent<engine::FactionComponent>();
            ASSERT_NE(faction, nullptr);
            EXPECT_FALSE(faction->InRearArea());
            const float walked = unit->transform().localPosition().x - spawnX;
            // Allies advance towards larger x and enemies towards smaller, so the enemy's sign is
            // turned round: from 30 to 27 is -3 and counts as 3 walked.
            EXPECT_GT(faction->Faction() == FactionType::Ally ? walked : -walked, 1.0f);
        }
    }
}

// Only what comes off a production line counts as bought: not a defence level's waves, not
// the golden spearman a booster brings on.
TEST_F(BattleSessionTest, BoughtStrengthCountsOnlyTheProductionLines) {
    Boosters().AddBooster(BoosterType::GoldenSpear);
    BattleSession& battle = Start(5);
    ASSERT_EQ(battle.Mode(), LevelMode::Defense);
    RunSeconds(5.0f);
    // The waves have brought units on by now, so strength made has grown while strength bought
    // must still be 0.
    EXPECT_GT(battle.PointsMade(FactionType::Enemy), 0);
    EXPECT_EQ(battle.PointsBought(FactionType::Enemy), 0);

    ASSERT_TRUE(battle.OnBoosterClicked(BoosterType::GoldenSpear));
    RunSeconds(1.0f);
    // Kept as a baseline, so that the summoned spearman can be subtracted from the total once a
    // sword has been bought.
    const std::int64_t summoned = battle.PointsMade(FactionType::Ally);
    EXPECT_GT(summoned, 0);
    EXPECT_EQ(battle.PointsBought(FactionType::Ally), 0);

    // Gold for exactly one sword, so this purchase does not depend on what the miners bring in.
    SetGold(battle.Cost(EntityType::Sword));
    const std::int32_t made = battle.UnitsMade(FactionType::Ally);
    ASSERT_TRUE(battle.OnCreateButtonClicked(EntityType::Sword));
    // Waits for the sword to leave the production line and stops on that frame. The limit of 3600
    // steps, one minute of play, keeps a stuck line from hanging the test.
    for (int i = 0; i < 60 * 60 && battle.UnitsMade(FactionType::Ally) == made; ++i) battle.Step(kFrame);
    ASSERT_EQ(battle.UnitsMade(FactionType::Ally), made + 1);
    EXPECT_GT(battle.PointsBought(FactionType::Ally), 0);
    // Of everything made for the ally, only the part after the summoning came from the line, and
    // it must match the bought strength exactly.
    EXPECT_EQ(battle.PointsBought(FactionType::Ally), battle.PointsMade(FactionType::Ally) - summoned);
}

TEST_F(BattleSessionTest, AnIdlePlayerTouchesNothing) {
    BattleSession& battle = Start(1);
    PlayerBot bot(battle, PlayerBot::Autopilot::Idle);
    for (int i = 0; i < 30 * 60; ++i) {
        battle.Step(kFrame);
        bot.Update();
    }
    EXPECT_EQ(bot.Decisions(), 0);
    EXPECT_EQ(battle.ArmyCount(), 2);
    EXPECT_EQ(battle.AllyCommand(), ControlCommand::Defense);
    // The starting miners work without orders, so gold comes in over these thirty seconds although
    // the bot decides nothing.
    EXPECT_GT(battle.GoldMined(FactionType::Ally), 0);
}

// The outcome of one whole battle in a form that can be compared as a unit. In the arrays index 0
// is the ally and index 1 the enemy. A field added here becomes part of the comparison between the
// two runs by itself, through the defaulted operator.
struct Played {
    BattleSession::Result result = BattleSession::Result::None;
    std::int64_t frames = 0;
    std::int32_t made[2] = {};
    std::int32_t lost[2] = {};
    std::int64_t mined[2] = {};
    std::int32_t purchases = 0;
    std::int32_t boosters = 0;
    std::vector<EntityType> kinds;

    bool operator==(const Played&) const = default;
};

// The balanced player against the first level's commander, with a few boosters to fire; the
// whole battle, so a fault anywhere in it shows as a battle that is not won.
TEST_F(BattleSessionTest, TheBalancedPlayerWinsTheFirstLevelTheSameWayEveryTime) {
    auto play = [this] {
        // A fresh engine too, as a fresh process would have.
        session.reset();
        // The session refers to the engine, so it is dropped before the engine is replaced.
        engine.reset();
        engine = std::make_unique<platform::Engine>();
        // The services are kept between the two runs. One booster of each kind is added per run,
        // and the first run has to use up both, or the second would start with a larger stock and
        // could play differently.
        Boosters().AddBooster(BoosterType::SwordRage);
        Boosters().AddBooster(BoosterType::MinerHarder);
        BattleSession& battle = Start(1, {}, 3);
        PlayerBot bot(battle, PlayerBot::Autopilot::Balanced);
        Played played;
        // A battle that never ends is given up after ten minutes of play; it then has no win to
        // report and the test fails instead of hanging.
        while (!battle.Finished() && battle.BattleTime() < 600.0) {
            battle.Step(kFrame);
            // The bot acts after each step, on the state that step produced; changing this order
            // would change the battle.
            bot.Update();
            for (engine::Entity* unit : battle.Units(FactionType::Ally)) {
                // Each kind is noted once, in the order of first appearance, and that order is
                // compared between the runs too.
                if (std::find(played.kinds.begin(), played.kinds.end(), unit->Type()) == played.kinds.end()) {
                    played.kinds.push_back(unit->Type());
                }
            }
        }
        played.result = battle.GetResult();
        played.frames = battle.Frames();
        for (FactionType side : {FactionType::Ally, FactionType::Enemy}) {
            const std::size_t i = side == FactionType::Ally ? 0 : 1;
            played.made[i] = battle.UnitsMade(side);
            played.lost[i] = battle.UnitsLost(side);
            played.mined[i] = battle.GoldMined(side);
        }
        played.purchases = bot.Purchases();
        played.boosters = bot.BoostersFired();
        return played;
    };
    const Played first = play();
    EXPECT_EQ(first.result, BattleSession::Result::Win);
    EXPECT_EQ(first.boosters, 2);
    EXPECT_GT(first.lost[1], 0);
    EXPECT_GT(first.mined[0], 0);
    // Only what the first level's buttons offer, and the towers a retreat brings.
    for (EntityType kind : first.kinds) {
        EXPECT_TRUE(kind == EntityType::Miner || kind == EntityType::Sword || kind == EntityType::ArcherTower)
            << engine::ToString(kind);
    }
    // The second run goes through the same lambda with the same seed, and every recorded number
    // must match, down to the count of frames.
    EXPECT_EQ(play(), first);
}

}  // namespace
