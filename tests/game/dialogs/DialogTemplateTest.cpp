#include <gtest/gtest.h>

#include <string>

#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogTestSupport.h"
#include "platform/ui/Text.h"

namespace {

using DialogTemplateTest = dialogtest::DialogTest;
using game::DialogNotEnough;

TEST_F(DialogTemplateTest, EveryNoticeTheGameGivesFitsTheNotice) {
    DialogNotEnough& notice = DialogNotEnough::Create();
    for (const char* text : {"Not Enough\nCoins", "Not Enough\nGems", "Purchase Fail", "Restore Purchase Fail"}) {
        notice.SetDiscription(text);
        EXPECT_TRUE(notice.Description->FitsRect()) << text;
    }
}

}  // namespace
