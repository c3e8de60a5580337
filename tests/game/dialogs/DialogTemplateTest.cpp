/*
 * Checks the dialog templates against the code that uses them: that each tested dialog can be
 * created, that its buttons are bound to the expected handlers, and that its texts fit their
 * rects. Bindings are read from the template resources through UIHandlers without clicking
 * anything, while the text checks create a dialog, write the longest strings into it and measure
 * them. A changed template path, handler name, font or rect is therefore likely to show up here
 * first.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/DialogBeginGame.h"
#include "game/dialogs/DialogDefeated.h"
#include "game/dialogs/DialogDefeated_EndTime.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogPause.h"
#include "game/dialogs/DialogReinforcements.h"
#include "game/dialogs/DialogTestSupport.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/dialogs/DialogVictory.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "game/dialogs/DialogRate.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace {

using DialogTemplateTest = dialogtest::BattleDialogTest;
using game::DialogNotEnough;
using game::DialogRate;

// One notice is reused, so each text is measured in the same rect. The line breaks in the texts
// count towards the height.
TEST_F(DialogTemplateTest, EveryNoticeTheGameGivesFitsTheNotice) {
    DialogNotEnough& notice = DialogNotEnough::Create();
    for (const char* text : {"Not Enough\nCoins", "Not Enough\nGems", "Purchase Fail", "Restore Purchase Fail"}) {
        notice.SetDiscription(text);
        EXPECT_TRUE(notice.Description->FitsRect()) << text;
    }
}

// T needs a static Create and a kTemplate that can be printed. The word `template` in the call is
// required because the type of `dialog` depends on T.
template <class T>
void ExpectCreated() {
    T& dialog = T::Create();
    EXPECT_NE(dialog.gameObject().template GetComponent<platform::CanvasGroup>(), nullptr) << T::kTemplate;
}

TEST_F(DialogTemplateTest, EveryBattleDialogIsMadeFromItsTemplateAndEveryButtonReachesItsHandler) {
    ExpectCreated<game::DialogBeginGame>();
    ExpectCreated<game::DialogVictory>();
    ExpectCreated<game::DialogDefeated>();
    ExpectCreated<game::DialogDefeated_EndTime>();
    ExpectCreated<game::DialogPause>();
    ExpectCreated<game::DialogReinforcements>();

    using Templates = game::DialogTemplates;
    // Handlers are listed in the order in which the template yields its bindings, since the lists
    // are compared element by element.
    struct Case {
        std::string_view path;
        std::vector<std::string> handlers;
    };
    const std::vector<Case> cases{
        {Templates::BeginGame, {"OnClickOutSide"}},
        {Templates::Victory, {"OnAdsButtonClicked", "OnNextLevelClicked"}},
        {Templates::Defeated, {"OnRetryButtonClicked"}},
        {Templates::DefeatedEndTime, {"OnRetryButtonClicked"}},
        {Templates::Pause,
         {"OnClickOutSide", "OnResumeButtonClicked", "OnRestartButtonClicked", "OnQuitButtonClicked",
          "OnMusicButtonClicked", "OnSoundButtonClicked"}},
        {Templates::Reinforcements, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> handlers;
        // An unresolved binding is reported with its button, yet its name still goes into the
        // list, so a misspelt handler and a missing button give different failures.
        for (const auto& binding : platform::UIHandlers::Instance().Bindings(engine.resources(), c.path)) {
            EXPECT_TRUE(binding.resolved) << c.path << ": " << binding.buttonPath << " -> " << binding.handler;
            handlers.push_back(binding.handler);
        }
        // Also catches an extra, missing or repeated binding. For the reinforcements notice the
        // empty list means that no button may be bound at all.
        EXPECT_EQ(handlers, c.handlers) << c.path;
    }
}

TEST_F(DialogTemplateTest, EveryTextTheBattleDialogsWriteFitsItsPlace) {
    game::DialogBeginGame& begin = game::DialogBeginGame::Create();
    begin.SetTitle("Your Mission:");
    EXPECT_TRUE(begin.title->FitsRect());
    for (const char* text : {"Destroy enemy's Wonder", "Survive the enemy\n attack waves",
                             "Destroy the enemy's Wonder\nand the Boss",
                             "Destroy the enemy's Wonder\nbefore time run out!"}) {
        begin.SetDescription(text);
        EXPECT_TRUE(begin.description->FitsRect()) << text;
    }

    game::DialogVictory& victory = game::DialogVictory::Create();
    // Six digits make both the coins text and the ads text long; they are measured after this one
    // call.
    victory.UpdateInfo(999999);
    EXPECT_TRUE(victory.CoinsText->FitsRect()) << victory.CoinsText->text();
    EXPECT_TRUE(victory.AdsText->FitsRect()) << victory.AdsText->text();
    for (const std::string_view text : {game::DialogVictory::kNoVideoText, game::DialogVictory::kNotWatchedText}) {
        victory.noVideoText->SetText(std::string(text));
        EXPECT_TRUE(victory.noVideoText->FitsRect()) << text;
    }

    // Brings the label to "LEVEL 120", so that three digits are measured.
    level->FinishLevel(119);
    game::DialogPause& pause = game::DialogPause::Create();
    // The label is read only after a frame has run with the dialog in place.
    Step(1);
    EXPECT_EQ(pause.pauseText->text(), "LEVEL 120");
    EXPECT_TRUE(pause.pauseText->FitsRect());
}

TEST_F(DialogTemplateTest, TheReinforcementsNoticeLetsTapsThroughToTheBattle) {
    game::DialogReinforcements& notice = game::DialogReinforcements::Create();
    notice.Show(*canvas, false);
    Step(kFadeFrames);
    // The panel must not catch taps, and the clock must keep running, or the battle below could
    // not be played while the notice is up.
    EXPECT_FALSE(platform::CanvasGroup::AllowsRaycasts(notice.transform().Find("Panel")->gameObject()));
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(DialogTemplateTest, TheRatingFormBindsEveryButtonToItsOwnHandler) {
    DialogRate& dialog = DialogRate::Create();
    // These members are filled from the template; one missing object makes the whole condition
    // false.
    EXPECT_TRUE(dialog.title && dialog.input && dialog.startButtons && dialog.rateButton && dialog.sendButton);
    ASSERT_EQ(dialog.StarCount(), 5);
    for (const auto& star : dialog.activeStars) EXPECT_TRUE(star) << "every star has its picture";

    // Each entry pairs the button's path with its handler, so two stars with swapped handlers
    // would be noticed; a list of handler names alone would look complete.
    std::vector<std::string> handlers;
    for (const auto& binding : platform::UIHandlers::Instance().Bindings(engine.resources(), DialogRate::kTemplate)) {
        EXPECT_TRUE(binding.resolved) << binding.buttonPath << " -> " << binding.handler;
        EXPECT_EQ(binding.controller, "DialogRate") << binding.buttonPath;
        handlers.push_back(binding.buttonPath + " -> " + binding.handler);
    }
    // The order of the bindings does not matter here, but each pair must occur exactly once and no
    // other may be present.
    EXPECT_THAT(handlers, ::testing::UnorderedElementsAre(
                              "Background -> OnClickOutSide", "Panel/Stars/Star1 -> OnStartClicked1",
                              "Panel/Stars/Star2 -> OnStartClicked2", "Panel/Stars/Star3 -> OnStartClicked3",
                              "Panel/Stars/Star4 -> OnStartClicked4", "Panel/Stars/Star5 -> OnStartClicked5",
                              "Panel/Rate -> OnRateButtonClicked", "Panel/Send -> OnSendButtonClicked"));
}

TEST_F(DialogTemplateTest, TheRatingFormsTextsFitAndSoDoesTheLongestMessage) {
    DialogRate& dialog = DialogRate::Create();
    for (std::string_view title : {DialogRate::kRateTitle, DialogRate::kMessageTitle}) {
        dialog.title->SetText(std::string(title));
        EXPECT_TRUE(dialog.title->FitsRect()) << title;
    }
    platform::InputField& input = *dialog.input;
    // A limit of zero would also leave the strings below empty, and empty strings prove nothing
    // about the rect.
    ASSERT_GT(input.characterLimit(), 0) << "without a limit no rect holds every message";
    const auto limit = static_cast<std::size_t>(input.characterLimit());
    // Wide words with blanks make the text wrap between words, unlike the two unbroken strings.
    // The loop may overshoot by up to six characters: a limit of 100 takes 15 rounds and gives
    // 105.
    std::string words;
    while (words.size() < limit) words += "MWMWMW ";
    // Rows of wide letters stand in for the worst message a player can type within the limit.
    for (const std::string& message : {std::string(limit, 'W'), std::string(limit, 'm'), words}) {
        input.SetText(message);
        input.Show();
        EXPECT_TRUE(input.textComponent->FitsRect()) << message;
    }
}

}  // namespace
