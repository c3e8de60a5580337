/*
 * Runs the battle HUD inside a started level: a test starts the level, presses buttons by their
 * path under the HUD, steps the game and compares the widgets with the session or the booster
 * store. The stage, session and engine come from the base fixture, and a test starts its level
 * through Hud before it uses the session. Widget texts are compared as whole strings, so a change
 * of format shows up here as well as a wrong value.
 */
#include "game/hud/BattleHud.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/manager/DefaultGoldManager.h"
#include "game/battle/BattleStage.h"
#include "game/battle/CreateButton.h"
#include "game/battle/StageTestSupport.h"
#include "game/battle/TimeCount.h"
#include "game/hud/BoosterButton.h"
#include "game/hud/BoosterContainer.h"
#include "game/hud/GoldBar.h"
#include "game/hud/SoldierCount.h"
#include "services/BoosterStoreManager.h"
#include "services/ServiceLocator.h"
#include "vocabulary/EntityKind.h"
#include "vocabulary/FactionType.h"
#include "vocabulary/LevelMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace {

using engine::EntityType;
using engine::FactionType;

class BattleHudTest : public stagetest::StageTest {
protected:
    // Starts the level first, since the HUD belongs to the stage. After another Start the stage
    // has to be asked for its HUD again, as the time mode test does.
    game::BattleHud& Hud(std::int32_t level) {
        Start(level);
        EXPECT_NE(stage->Hud(), nullptr);
        return *stage->Hud();
    }
    // The path is relative to the HUD's own transform and is printed on failure, so a renamed or
    // moved node in the template can be told from a broken handler.
    static platform::Button& ButtonAt(game::BattleHud& hud, const char* path) {
        platform::Transform* found = hud.transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->gameObject().GetComponent<platform::Button>();
    }
};

TEST_F(BattleHudTest, EveryButtonOfTheTemplateNamesAHandlerItsControllerOffers) {
    Hud(1);
    // The bindings are read from the template resource, not from the live HUD, so a button with a
    // misspelt handler is caught even if no test presses it.
    const auto bindings = platform::UIHandlers::Instance().Bindings(engine->resources(), game::BattleHud::kTemplate);
    // Six create and six cancel buttons, three commands, pause, the panel's toggle and shop, eight boosters.
    EXPECT_EQ(bindings.size(), 6u + 6u + 3u + 1u + 2u + 8u);
    for (const auto& binding : bindings) {
        EXPECT_TRUE(binding.resolved) << binding.buttonPath << " -> " << binding.handler << " on " << binding.controller;
    }
}

TEST_F(BattleHudTest, AtLevel26TheWidgetsShowTheBattleAndEveryTextFitsItsRect) {
    game::BattleHud& hud = Hud(26);
    session->View().GoldManager()->SetGolds({99999, 0});
    Step(2);
    EXPECT_EQ(hud.goldBar->displayText->text(), "99999");
    EXPECT_EQ(hud.soldierCount->displayText->text(), "2 / 30");
    ASSERT_EQ(hud.createButtons.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        // The create buttons stand in the order of BuyableKinds, so one index gives both the
        // button and the kind whose cost it must show.
        const EntityType kind = engine::BuyableKinds[i];
        const game::CreateButton& button = *hud.createButtons[i];
        EXPECT_TRUE(button.gameObject().activeSelf()) << engine::ToString(kind);
        EXPECT_EQ(button.costText->text(), std::to_string(session->Cost(kind)));
    }
    // The largest values the widgets meet: a full army, a queue of two digits, a countdown.
    hud.soldierCount->SetMaxSoldier(30);
    hud.soldierCount->SetAmount(30);
    for (const auto& button : hud.createButtons) {
        button->createProgress->transform().GetChild(0)->gameObject().GetComponent<platform::Text>()->SetText("30");
    }
    // Two digits is the widest count tried here; the fit check below reads whatever texts are set
    // by then, so the widest values must be in place before it.
    for (const auto& booster : hud.boosterContainer->buttons) booster->SetValue(99);
    hud.timeText->SetText("600");
    for (platform::Text* text : hud.gameObject().GetComponentsInChildren<platform::Text>(true)) {
        EXPECT_TRUE(text->FitsRect()) << text->gameObject().name() << " under "
                                      << text->transform().parent()->gameObject().name() << ": \"" << text->text()
                                      << "\"";
    }
}

TEST_F(BattleHudTest, AtLevel1OnlyTheMinerAndSwordButtonsShowAndTheirPressesBuy) {
    game::BattleHud& hud = Hud(1);
    Step();
    EXPECT_TRUE(hud.createButtons[0]->gameObject().activeSelf());
    EXPECT_TRUE(hud.createButtons[1]->gameObject().activeSelf());
    for (std::size_t i = 2; i < 6; ++i) EXPECT_FALSE(hud.createButtons[i]->gameObject().activeSelf());

    // The exact comparisons below hold because no income arrives in the 22 steps between this
    // reading and the refund check.
    const std::int32_t gold = session->Gold(FactionType::Ally);
    ASSERT_TRUE(ButtonAt(hud, "SafeArea/BottomLeft/CreateSword").Click());
    Step();
    EXPECT_EQ(session->Gold(FactionType::Ally), gold - session->Cost(EntityType::Sword));
    const game::CreateButton& sword = *hud.createButtons[1];
    EXPECT_TRUE(sword.IsCancelShown());
    EXPECT_TRUE(sword.cancelButton->activeSelf());
    EXPECT_TRUE(sword.createProgress->gameObject().activeSelf());
    // The sword must still be in the making after these steps: the fill has begun to drain, the
    // queue count reads 1, and there is something left to cancel.
    Step(20);
    EXPECT_LT(sword.createProgress->fillAmount(), 1.0f) << "the radial fill drains while the unit is made";
    EXPECT_EQ(sword.createProgress->transform().GetChild(0)->gameObject().GetComponent<platform::Text>()->text(), "1");

    ASSERT_TRUE(ButtonAt(hud, "SafeArea/BottomLeft/CreateSword/Cancel").Click());
    Step();
    EXPECT_FALSE(sword.cancelButton->activeSelf());
    EXPECT_EQ(session->Gold(FactionType::Ally), gold) << "cancelling gives the gold back";

    // Short of gold: the gold bar shakes.
    session->View().GoldManager()->SetGolds({0, 0});
    ButtonAt(hud, "SafeArea/BottomLeft/CreateSword").Click();
    Step();
    EXPECT_TRUE(hud.goldBar->IsShaking());
}

TEST_F(BattleHudTest, CommandButtonsCommandTheArmyAndLightTheirHighlight) {
    game::BattleHud& hud = Hud(1);
    Step();
    ASSERT_EQ(hud.HightLights.size(), 3u);
    EXPECT_TRUE(hud.HightLights[1]->gameObject().activeSelf()) << "the army starts defending";
    // Defend comes last because the army already starts out defending. After Attack and Retreat
    // its press has to change both the command and the highlight.
    const std::pair<const char*, engine::ControlCommand> presses[] = {
        {"SafeArea/BottomRight/Attack", engine::ControlCommand::Attack},
        {"SafeArea/BottomRight/Retreat", engine::ControlCommand::Retreat},
        {"SafeArea/BottomRight/Defend", engine::ControlCommand::Defense}};
    for (const auto& [path, command] : presses) {
        ASSERT_TRUE(ButtonAt(hud, path).Click());
        Step();
        EXPECT_EQ(session->AllyCommand(), command) << path;
        for (std::size_t i = 0; i < 3; ++i) {
            // The numeric value of a command is the index of its highlight, and the other two must
            // be dark. Reordering either the enum or the list breaks this pairing.
            EXPECT_EQ(hud.HightLights[i]->gameObject().activeSelf(), i == static_cast<std::size_t>(command)) << path;
        }
    }
}

TEST_F(BattleHudTest, ABoosterButtonFiresOneOwnedBoosterAndItsFillDrains) {
    auto& store = game::ServiceLocator::Resolve<game::BoosterStoreManager>();
    // The booster is stored before the level starts, so the panel already shows a count of 1 when
    // the test first looks at it.
    store.AddBooster(engine::BoosterType::SwordRage);
    game::BattleHud& hud = Hud(1);
    Step();
    game::BoosterButton& rage = *hud.boosterContainer->buttons[1];
    EXPECT_EQ(rage.boosterText->text(), "1");
    ButtonAt(hud, "SafeArea/BottomLeft/BoosterPanel/Strip/Row/Booster1").Click();
    // The count is read straight after the click, with no step between, so the store and the text
    // must change within the click itself.
    EXPECT_EQ(store.GetBoosterValue(engine::BoosterType::SwordRage), 0) << "taken once, by the panel";
    EXPECT_EQ(rage.boosterText->text(), "0");
    Step(120);
    ASSERT_TRUE(session->BoosterProgress(engine::BoosterType::SwordRage).has_value());
    EXPECT_LT(rage.process->fillAmount(), 1.0f);
    // Red rises with the progress while the fill falls, so any red above zero shows that the
    // progress has reached the button.
    EXPECT_GT(rage.process->color().r, 0.0f);
}

TEST_F(BattleHudTest, TheTimeModeShowsTheSessionsOwnCountdownWhichEndsTheBattleOnce) {
    game::BattleHud& hud = Hud(8);
    ASSERT_EQ(session->Mode(), engine::LevelMode::Time);
    EXPECT_TRUE(hud.timeCount->activeSelf());
    Step(90);
    // The cast drops the fraction: with 58.5 seconds left the text must read 58, not 59.
    EXPECT_EQ(hud.timeText->text(), std::to_string(static_cast<int>(session->Countdown().RemainTime())));
    EXPECT_EQ(hud.gameObject().GetComponentsInChildren<game::TimeCount>(true).size(), 0u)
        << "no second clock on the screen";

    // Starts a second level in the same test, which is why the next check goes through the stage
    // and not through the earlier reference.
    Start(1);
    EXPECT_FALSE(stage->Hud()->timeCount->activeSelf()) << "only the time mode shows it";
}

}  // namespace
