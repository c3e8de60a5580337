#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace {

using DialogTemplateTest = dialogtest::DialogTest;
using game::DialogNotEnough;
using game::DialogRate;

TEST_F(DialogTemplateTest, EveryNoticeTheGameGivesFitsTheNotice) {
    DialogNotEnough& notice = DialogNotEnough::Create();
    for (const char* text : {"Not Enough\nCoins", "Not Enough\nGems", "Purchase Fail", "Restore Purchase Fail"}) {
        notice.SetDiscription(text);
        EXPECT_TRUE(notice.Description->FitsRect()) << text;
    }
}

TEST_F(DialogTemplateTest, TheRatingFormBindsEveryButtonToItsOwnHandler) {
    DialogRate& dialog = DialogRate::Create();
    EXPECT_TRUE(dialog.title && dialog.input && dialog.startButtons && dialog.rateButton && dialog.sendButton);
    ASSERT_EQ(dialog.StarCount(), 5);
    for (const auto& star : dialog.activeStars) EXPECT_TRUE(star) << "every star has its picture";

    std::vector<std::string> handlers;
    for (const auto& binding : platform::UIHandlers::Instance().Bindings(engine.resources(), DialogRate::kTemplate)) {
        EXPECT_TRUE(binding.resolved) << binding.buttonPath << " -> " << binding.handler;
        EXPECT_EQ(binding.controller, "DialogRate") << binding.buttonPath;
        handlers.push_back(binding.buttonPath + " -> " + binding.handler);
    }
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
    ASSERT_GT(input.characterLimit(), 0) << "without a limit no rect holds every message";
    const auto limit = static_cast<std::size_t>(input.characterLimit());
    std::string words;
    while (words.size() < limit) words += "MWMWMW ";
    for (const std::string& message : {std::string(limit, 'W'), std::string(limit, 'm'), words}) {
        input.SetText(message);
        input.Show();
        EXPECT_TRUE(input.textComponent->FitsRect()) << message;
    }
}

}  // namespace
