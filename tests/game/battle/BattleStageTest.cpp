/*
 * Builds a battle stage per case, moves units, keys or clocks, and compares the camera,
 * background, front-line goal and overlay text with values worked out in the test. The tests start
 * a stage with Start, which also gives them a session to read, and advance it with Step. What a
 * test changes between frames shows up after the next Step, so the order is start, change, step,
 * compare. Expected positions come from the level, the view and the templates rather than fixed
 * numbers, so most cases keep holding when the field is retuned.
 */
#include "game/battle/BattleStage.h"

#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "engine/combat/Health.h"
#include "engine/entities/Statue.h"
#include "engine/manager/DefaultGoldManager.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "game/battle/BattleOverlay.h"
#include "game/battle/FrontLineFollower.h"
#include "game/battle/LevelView.h"
#include "game/battle/StageTestSupport.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

using engine::EntityType;
using engine::FactionType;
using game::BattleSession;
using game::BattleStage;
using game::FrontLineFollower;

// The getters read through the current stage on each call, so they stay valid after a test calls
// Start again for its next case.
class BattleStageTest : public stagetest::StageTest {
protected:
    float PanX() const { return stage->PanTarget().position().x; }
    float CameraX() const { return stage->MainCamera().transform().position().x; }
    float ViewWidth() const { return stage->MainCamera().visibleRect().width; }
    // The assertion ends this helper alone; a test goes on after a failed placement, although it
    // is then marked as failed.
    void Place(EntityType kind, FactionType side, float x) const {
        ASSERT_NE(session->View().CreateNewEntity(kind, side, platform::Vector3{x, 0.0f, 0.0f}), nullptr);
    }
};

TEST_F(BattleStageTest, TheCameraFollowsThePanTargetSidewaysOnlyWithinLimitsFromTheLevelAndTheView) {
    // The second case changes the size and the third the aspect. The half widths come out as 1.778
    // * 5 = 8.89, 1.778 * 6 = 10.67 and 2.4 * 5 = 12.
    const std::tuple<float, int, int> cases[] = {{5.0f, 1280, 720}, {6.0f, 1280, 720}, {5.0f, 1920, 800}};
    for (const auto& [size, width, height] : cases) {
        SCOPED_TRACE(testing::Message() << "size " << size << " on " << width << " x " << height);
        // The resolution has to be set before Start, because the limits checked below depend on
        // the aspect the stage starts with.
        platform::Screen::SetResolution(width, height);
        BattleStage& s = Start(1, {.orthographicSize = size});
        const float aspect = static_cast<float>(width) / static_cast<float>(height);
        EXPECT_EQ(s.MainCamera().orthographicSize(), size);
        EXPECT_EQ(platform::Camera::main(), &s.MainCamera());
        EXPECT_EQ(s.Follower().panTarget(), &s.PanTarget());
        EXPECT_EQ(s.Follower().verticalInfluence(), 0.0f);
        // Half the view width, so at this limit the left edge of the view lies at x = 0.
        EXPECT_FLOAT_EQ(s.MinScrollX(), aspect * size);
        // The middle term is minus half the view width, which leaves the right edge of the view
        // one unit short of the level's end. At size 5 on 1280 x 720 the limit is the length minus
        // 9.89.
        EXPECT_FLOAT_EQ(s.MaxScrollX(), session->View().GetLevelLength() + (aspect + aspect) * size * -0.5f - 1.0f);
        // The view starts on the player's base, its lower edge under the lowest row of a formation.
        EXPECT_FLOAT_EQ(CameraX(), s.MinScrollX());
        EXPECT_FLOAT_EQ(s.MainCamera().visibleRect().y, -1.5f);
    }
}

TEST_F(BattleStageTest, ThePanTargetIsKeptWithinTheScrollLimitsEveryFrame) {
    BattleStage& s = Start(1);
    const float min = s.MinScrollX();
    const float max = s.MaxScrollX();
    // The cases lie far and just outside each limit, with 20 as a place between them that must be
    // left alone.
    const std::pair<float, float> cases[] = {{-50.0f, min}, {min - 0.01f, min}, {20.0f, 20.0f}, {max + 0.5f, max}, {500.0f, max}};
    for (const auto& [placed, expected] : cases) {
        SCOPED_TRACE(placed);
        // Height and depth are carried over so that x alone changes, and the height can be
        // compared after the clamp.
        const platform::Vector3 before = s.PanTarget().position();
        s.PanTarget().SetPosition({placed, before.y, before.z});
        // One frame must do both: clamp the target and then bring the camera to the clamped place.
        // A camera that read the target before the clamp would be a frame late here.
        Step();
        EXPECT_FLOAT_EQ(PanX(), expected);
        EXPECT_FLOAT_EQ(CameraX(), expected);
        EXPECT_EQ(s.PanTarget().position().y, before.y);
        // The camera's centre is half the view height above a lower edge of -1.5, whatever the
        // target's own height.
        EXPECT_EQ(s.MainCamera().transform().position().y, s.MainCamera().orthographicSize() - 1.5f);
    }

    // The player's panning stops at the same limit.
    platform::Input::BeginFrame();
    platform::Input::PressKey(platform::KeyCode::LeftArrow);
    // The last case left the target at the right limit, so the held key has to carry it across the
    // whole scroll range and then press against the left limit.
    for (int i = 0; i < 300; ++i) {
        platform::Input::BeginFrame();
        Step();
    }
    EXPECT_FLOAT_EQ(PanX(), min);
}

TEST_F(BattleStageTest, TheLevelsBackgroundLayersSitUnderTheirParentsWithTheirOwnPlacement) {
    // Levels can share a background: 1 and 13 both use number 1.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{1, 1}, {8, 2}, {12, 6}, {13, 1}};
    // The order must match the index used for BackgroundPaths and BackgroundLayer; for k = 0 and
    // background 1 the expected name is near1.
    const char* names[] = {"near", "far", "faraway", "farfaraway"};
    for (const auto& [level, background] : cases) {
        SCOPED_TRACE(level);
        BattleStage& s = Start(level);
        EXPECT_EQ(s.BackgroundNumber(), background);
        const std::array<std::string, 4> paths = BattleStage::BackgroundPaths(background);
        for (std::size_t k = 0; k < 4; ++k) {
            SCOPED_TRACE(paths[k]);
            const platform::Transform& parent = s.BackgroundLayer(k).transform();
            // This has to stop the test on a mismatch, since the first child is dereferenced next.
            ASSERT_EQ(parent.childCount(), 1);
            const platform::Transform& layer = *parent.GetChild(0);
            EXPECT_EQ(layer.gameObject().name(), names[k] + std::to_string(background));
            const platform::GameObject& original = engine->resources().LoadTemplate(paths[k]);
            // Hanging the layer under its parent must not disturb the local position it has in its
            // template.
            EXPECT_EQ(layer.localPosition(), original.transform().localPosition());
            EXPECT_NE(layer.gameObject().GetComponent<platform::ParallaxLayer>(), nullptr);
        }
    }
}

// Places are given from the template's defence lines, so that the cases follow the field.
TEST_F(BattleStageTest, TheFrontLineGoalLooksWhereTheFightingIs) {
    // A positive distance points towards the opponent for both sides: it is added to the ally line
    // and subtracted from the enemy line. Negative values put the unit behind its own line.
    struct Unit {
        EntityType kind;
        FactionType side;
        // Field units in front of the side's own defence line.
        float ahead;
    };
    enum class Goal { None, AllyBase, Between, AllyFront, EnemyFront };
    struct Case {
        const char* label;
        std::vector<Unit> units;
        Goal goal;
    };
    // When both sides are out but not close, the larger distance from the own line decides: 3
    // against 6 gives the enemy's front. At 8 and 10 the two are near enough to be framed
    // together.
    const Case cases[] = {
        {"miners only", {}, Goal::None},
        {"an ally at home", {{EntityType::Sword, FactionType::Ally, -3.0f}}, Goal::AllyBase},
        {"both at home", {{EntityType::Sword, FactionType::Ally, -3.0f}, {EntityType::SwordEnemy, FactionType::Enemy, -2.0f}},
         Goal::AllyBase},
        {"an enemy at home only", {{EntityType::SwordEnemy, FactionType::Enemy, 1.0f}}, Goal::AllyBase},
        {"an ally out", {{EntityType::Archer, FactionType::Ally, 12.0f}}, Goal::AllyFront},
        {"an enemy out", {{EntityType::SpearEnemy, FactionType::Enemy, 12.0f}}, Goal::EnemyFront},
        {"within sight of each other",
         {{EntityType::Sword, FactionType::Ally, 8.0f}, {EntityType::SwordEnemy, FactionType::Enemy, 10.0f}}, Goal::Between},
        {"the further push wins",
         {{EntityType::Sword, FactionType::Ally, 3.0f}, {EntityType::SwordEnemy, FactionType::Enemy, 6.0f}}, Goal::EnemyFront},
        {"miners and towers do not count",
         {{EntityType::Miner, FactionType::Ally, 20.0f}, {EntityType::ArcherTowerEnemy, FactionType::Enemy, 20.0f}}, Goal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Start(1);
        const game::LevelView& view = session->View();
        const float allyLine = view.defensePosition->position().x;
        const float enemyLine = view.enemyDefensePosition->position().x;
        // These hold the last place given per side, which is enough as no case has two units on
        // one side. Miners and towers are recorded too, but their case expects no goal and never
        // reads them.
        std::optional<float> ally, enemy;
        for (const Unit& unit : c.units) {
            const float x = unit.side == FactionType::Ally ? allyLine + unit.ahead : enemyLine - unit.ahead;
            Place(unit.kind, unit.side, x);
            (unit.side == FactionType::Ally ? ally : enemy) = x;
        }
        const float allyStatue = view.AllyStatue->transform().position().x;
        // The goal runs a quarter of the view ahead of the leading unit, towards the opponent; a
        // view 16 wide looks 4 units ahead.
        const float lead = 0.25f * ViewWidth();
        std::optional<float> expected;
        switch (c.goal) {
            case Goal::None: break;
            // With a statue at 2 and an ally at 6 the goal is 4; with no ally on the field it is
            // the statue itself.
            case Goal::AllyBase: expected = ally ? (allyStatue + *ally) * 0.5f : allyStatue; break;
            case Goal::Between: expected = (*ally + *enemy) * 0.5f; break;
            case Goal::AllyFront: expected = *ally + lead; break;
            case Goal::EnemyFront: expected = *enemy - lead; break;
        }
        const std::optional<float> goal = FrontLineFollower::Goal(*session, ViewWidth());
        // Comparing presence first makes it valid to dereference both values below, and lets the
        // cases without a goal pass.
        ASSERT_EQ(goal.has_value(), expected.has_value());
        if (goal) {
            EXPECT_NEAR(*goal, *expected, 1e-3f);
        }
    }
}

// Frozen battle time keeps the units where they were put; the camera runs on real time.
TEST_F(BattleStageTest, TheFrontLineCameraLetsGoWhileThePlayerPansAndTakesOverWhenLeftAlone) {
    BattleStage& s = Start(1, {.followFrontLine = true, .quietSeconds = 1.0f});
    ASSERT_NE(s.FrontLine(), nullptr);
    Place(EntityType::Sword, FactionType::Ally, 30.0f);
    platform::Time::SetTimeScale(0.0f);
    const float goal = 30.0f + 0.25f * ViewWidth();

    // The camera approaches its goal gradually, hence the many frames and the loose tolerance.
    Step(300);
    EXPECT_TRUE(s.FrontLine()->following());
    EXPECT_NEAR(PanX(), goal, 0.1f);

    platform::Input::BeginFrame();
    platform::Input::PressKey(platform::KeyCode::LeftArrow);
    for (int i = 0; i < 30; ++i) {
        platform::Input::BeginFrame();
        Step();
    }
    platform::Input::ReleaseKey(platform::KeyCode::LeftArrow);
    EXPECT_FALSE(s.FrontLine()->following());
    const float panned = PanX();
    EXPECT_LT(panned, goal - 4.0f);

    // Counted from the release, 30 frames must fall short of the quiet second and 90 must exceed
    // it, which holds for frames between 1/90 and 1/30 of a second.
    Step(30);
    EXPECT_FALSE(s.FrontLine()->following());
    EXPECT_FLOAT_EQ(PanX(), panned);

    Step(60);
    EXPECT_TRUE(s.FrontLine()->following());
    // The way back has just begun at this point, so the test asks for movement towards the goal,
    // not arrival.
    EXPECT_GT(PanX(), panned + 0.5f);
}

TEST_F(BattleStageTest, TheOverlayReadsTheBattleAndShowsItsResult) {
    const std::pair<FactionType, const char*> cases[] = {{FactionType::Enemy, "Victory"}, {FactionType::Ally, "Defeat"}};
    for (const auto& [fallen, result] : cases) {
        SCOPED_TRACE(result);
        BattleStage& s = Start(1);
        session->View().GoldManager()->SetGolds({1234, 0});
        // The texts are read after a frame so that the overlay can pick up the gold set above.
        Step();
        const game::BattleOverlay& overlay = *s.Overlay();
        EXPECT_EQ(overlay.gold()->text(), "Gold 1234");
        EXPECT_EQ(overlay.army()->text(), "Army 2/30");
        EXPECT_EQ(overlay.level()->text(), "Level 1 \u00b7 Dual");
        EXPECT_EQ(overlay.status()->text(), "Wonders 100% : 100% \u00b7 Defense vs Defense");
        EXPECT_EQ(overlay.result()->text(), "");

        const auto& statue = fallen == FactionType::Enemy ? session->View().EnemyStatue : session->View().AllyStatue;
        auto* health = statue->GetComponent<engine::Health>();
        // Twice the maximum makes one hit enough to bring the statue down.
        health->TakeDamage(health->GetMaxHealth() * 2.0f);
        // The result may take some frames to arrive; the bound turns a battle that never ends into
        // a failure instead of a hang.
        for (int i = 0; i < 600 && !session->Finished(); ++i) Step();
        ASSERT_TRUE(session->Finished());
        EXPECT_EQ(overlay.result()->text(), result);
        // The player's share stands first and the enemy's after the colon. Neither search text
        // matches 100%, because the character before the first 0 would have to be a space.
        EXPECT_NE(overlay.status()->text().find(fallen == FactionType::Enemy ? ": 0%" : "Wonders 0%"), std::string::npos)
            << overlay.status()->text();
    }

    // Level 8 is played against the clock, so its status line also carries the time left.
    Start(8);
    Step();
    EXPECT_NE(stage->Overlay()->status()->text().find("600 s left"), std::string::npos) << stage->Overlay()->status()->text();
}

}  // namespace
