#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogTestSupport.h"
#include "platform/core/Transform.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Text.h"

namespace {

using DialogTemplateTest = dialogtest::DialogTest;
using game::DialogNotEnough;

// Every dialog template the game ships, by resource path.
std::vector<std::string> DialogTemplatePaths(const platform::Resources& resources) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(resources.root() / "Prefabs" / "Dialog")) {
        if (entry.path().extension() == ".json") paths.push_back("Prefabs/Dialog/" + entry.path().stem().string());
    }
    return paths;
}

TEST_F(DialogTemplateTest, EveryDialogTemplatesTextsFitAndItsButtonsAreBound) {
    const auto paths = DialogTemplatePaths(engine.resources());
    EXPECT_GE(paths.size(), 2u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        platform::GameObject& dialog = engine.resources().LoadTemplate(path);
        for (const platform::Text* text : dialog.GetComponentsInChildren<platform::Text>(true)) {
            EXPECT_TRUE(text->FitsRect()) << text->gameObject().name() << ": \"" << text->text() << "\"";
        }
        for (const auto& broken : platform::UIHandlers::Instance().UnresolvedBindings(engine.resources(), path)) {
            ADD_FAILURE() << broken.buttonPath << " names \"" << broken.handler << "\", which "
                          << (broken.controller.empty() ? "no controller" : broken.controller) << " offers";
        }
    }
}

TEST_F(DialogTemplateTest, EveryNoticeTheGameGivesFitsTheNotice) {
    DialogNotEnough& notice = DialogNotEnough::Create();
    for (const char* text : {"Not Enough\nCoins", "Not Enough\nGems", "Purchase Fail", "Restore Purchase Fail"}) {
        notice.SetDiscription(text);
        EXPECT_TRUE(notice.Description->FitsRect()) << text;
    }
}

}  // namespace
