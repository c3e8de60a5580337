/*
 * Checks that the texts of the screen templates fit their rects. A sorted walk over the JSON files
 * under Prefabs gives resource paths, each is loaded through the engine's resources, and the Text
 * components that report an overflow come back as readable strings that become test failures. A
 * second test points the resource root at a temporary folder with a hand-made template, to prove
 * that overflows are found at all. The fixture registers the component types before loading, since
 * templates name their components by type.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/battle/BattleSceneComponents.h"
#include "game/dialogs/DialogComponents.h"
#include "game/menu/MenuComponents.h"
#include "game/hud/HudComponents.h"
#include "game/monetisation/AdComponents.h"
#include "game/startup/StartUpComponents.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/PictureSizes.h"
#include "platform/render/PresentationComponents.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Every template under Prefabs/ by resource path, sorted.
std::vector<std::string> TemplatePaths(const fs::path& root) {
    std::vector<std::string> paths;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Prefabs")) {
        if (entry.path().extension() != ".json") continue;
        // Resource paths are relative to the root and carry no extension:
        // root/Prefabs/HUD/Bar.json becomes Prefabs/HUD/Bar, with forward slashes on any platform.
        fs::path relative = entry.path().lexically_relative(root);
        relative.replace_extension();
        paths.push_back(relative.generic_string());
    }
    // Directory iteration has no specified order, so sorting keeps failures in the same order
    // between runs and machines.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Climbs from the object towards the root and puts each parent's name in front, so Title under
// Panel gives Panel/Title. The root's own name is left out, and the root itself gives an empty
// path.
std::string PathFrom(const platform::GameObject& root, const platform::GameObject& object) {
    std::string path;
    for (const platform::GameObject* o = &object; o && o != &root; o = o->parent()) {
        path = path.empty() ? o->name() : o->name() + "/" + path;
    }
    return path;
}

class ScreenTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Screen::ResetToDefaults();
        platform::PictureSizes::ClearCache();
        platform::RegisterPresentationComponents();
        game::RegisterBattleSceneComponents();
        game::RegisterStartUpComponents();
        game::RegisterAdComponents();
        game::RegisterHudComponents();
        game::RegisterDialogComponents();
        game::RegisterMenuComponents();
    }
    void TearDown() override { platform::Screen::ResetToDefaults(); }

    // "Panel/Title: \"Victory\"" for each Text of the template, as it comes, that leaves its rect.
    std::vector<std::string> Overflowing(const std::string& templatePath, bool& hasText) {
        const platform::GameObject& root = engine.resources().LoadTemplate(templatePath);
        std::vector<std::string> overflowing;
        for (const platform::Text* text : root.GetComponentsInChildren<platform::Text>(true)) {
            // Set for a Text that fits as well. It is never set to false here, so the caller must
            // start it at false for each template.
            hasText = true;
            if (!text->FitsRect()) overflowing.push_back(fmt::format("{}: \"{}\"", PathFrom(root, text->gameObject()), text->text()));
        }
        return overflowing;
    }

    platform::Engine engine;
};

TEST_F(ScreenTemplatesTest, EveryTextOfEveryTemplateFitsItsRect) {
    std::set<std::string> foldersWithText;
    for (const std::string& path : TemplatePaths(engine.resources().root())) {
        bool hasText = false;
        for (const std::string& text : Overflowing(path, hasText)) ADD_FAILURE() << path << ", " << text << " overflows";
        if (hasText) foldersWithText.insert(fs::path(path).parent_path().generic_string());
    }
    // Without this check the test would pass with nothing measured, for example if a folder lost
    // its texts.
    for (const char* folder : {"Prefabs/Dialog", "Prefabs/HUD", "Prefabs/Launcher"}) {
        EXPECT_TRUE(foldersWithText.contains(folder)) << folder << " has no template with a Text";
    }
}

TEST_F(ScreenTemplatesTest, ATextLongerThanItsRectOrATallerOneIsFound) {
    testsupport::TempFolder folder{"wonderwar-screens"};
    std::ofstream(folder.path() / "Banner.json") << R"({"name": "Banner", "children": [
        {"name": "Fits", "components": [{"type": "RectTransform", "sizeDelta": [400, 60]},
                                        {"type": "Text", "text": "Victory", "fontSize": 32}]},
        {"name": "Wide", "components": [{"type": "RectTransform", "sizeDelta": [120, 60]},
                                        {"type": "Text", "text": "Victory at last", "fontSize": 32}]},
        {"name": "Tall", "components": [{"type": "RectTransform", "sizeDelta": [400, 60]},
                                        {"type": "Text", "text": "One\nTwo", "fontSize": 32}]},
        {"name": "Wrapped", "components": [{"type": "RectTransform", "sizeDelta": [120, 200]},
                                           {"type": "Text", "text": "Victory at last", "fontSize": 32,
                                            "horizontalOverflow": "Wrap"}]}]})";
    // From here Banner resolves to the file just written; the stream was a temporary, so it is
    // already closed and flushed.
    engine.resources().SetRoot(folder.path());
    bool hasText = false;
    // Wide and Wrapped hold the same text at the same width of 120; only Wrapped may break its
    // line, and its height of 200 has room for the result.
    EXPECT_EQ(Overflowing("Banner", hasText),
              (std::vector<std::string>{"Wide: \"Victory at last\"", "Tall: \"One\nTwo\""}));
}

}  // namespace
