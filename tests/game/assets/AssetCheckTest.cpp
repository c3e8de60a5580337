/*
 * Runs the asset check over temporary folders that start complete and are then damaged in one
 * known way, and compares the reported lines, the counts and the exit code. The fixture writes the
 * required files and points the engine's resource root at them, so a test only adds, changes or
 * removes files before calling Run. A parameterised suite covers the single faults one by one. A
 * last test, without the fixture, checks the shipped assets themselves.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/assets/AssetCheck.h"
#include "game/battle/PlayerBot.h"
#include "services/AudioClipNames.h"
#include "services/ConfigKey.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/resources/TextFile.h"
#include "support/TempFolder.h"

namespace game {
namespace {

namespace fs = std::filesystem;

// Creates the parent folders as needed and replaces any existing file. Binary mode keeps line
// endings as given, so the text read back is the same on every platform.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Replaces the first `from` in a file copied from the shipped assets.
void Replace(const fs::path& file, const std::string& from, const std::string& to) {
    std::optional<std::string> text = platform::TextFile::Read(file);
    // A failed ASSERT returns from this helper only, not from the test that called it. The test is
    // still marked as failed.
    ASSERT_TRUE(text) << file;
    const std::size_t at = text->find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text->replace(at, from.size(), to);
    Write(file, *text);
}

// Problems come first and unbound buttons after them, each in the order the result holds them.
// Tests compare this list exactly, so the order matters.
std::vector<std::string> Lines(const AssetCheck::Result& result) {
    std::vector<std::string> lines;
    for (const auto& problem : result.problems) lines.push_back(problem.Line());
    for (const auto& button : result.unboundButtons) lines.push_back(AssetCheck::Result::Line(button));
    return lines;
}

std::string Joined(const AssetCheck::Result& result) {
    std::string text;
    for (const std::string& line : Lines(result)) text += line + "\n";
    return text;
}

// A set, because a clip named by several cues is one file and must be counted once in
// NamedResources.
std::set<std::string> ClipNames() {
    std::set<std::string> names;
    for (const auto& cue : AudioClipNames::All()) names.insert(cue.names.begin(), cue.names.end());
    return names;
}

// An assets folder holding just what the battle asks for by name: empty level and background
// templates, empty configuration documents, the shipped autopilot plans and an empty file for
// every clip (the check looks for clips, it does not decode them). Nothing else is searched.
class AssetCheckFixture : public ::testing::Test {
protected:
    // The shipped configuration and plans are read through the engine while its root is still the
    // shipped folder. SetRoot therefore comes last: moved earlier, LoadText would look in the
    // folder that is still being filled.
    void SetUp() override {
        for (const std::string& path : AssetCheck::LevelTemplates()) Write(Root() / (path + ".json"), "{}");
        for (const std::string& path : AssetCheck::BackgroundTemplates()) Write(Root() / (path + ".json"), "{}");
        for (std::string_view key : ConfigKey::ResourceDocuments) {
            const std::string path = fmt::format("Configs/{}", key);
            // The documents keep their shipped text, which the fault cases depend on when they
            // replace a particular value in it.
            Write(Root() / (path + ".json"), engine.resources().LoadText(path));
        }
        for (const std::string& name : ClipNames()) Write(Root() / "Audio" / (name + ".wav"), "");
        Write(Root() / "Autopilot/plans.json", engine.resources().LoadText(PlayerBot::PlansPath));
        // Remembered before the root changes, because CopyShipped needs the shipped folder
        // afterwards.
        shipped_ = engine.resources().root();
        engine.resources().SetRoot(Root());
    }

    const fs::path& Root() const { return folder.path(); }
    // Copies a file of the shipped assets into the folder.
    void CopyShipped(const std::string& file) const {
        fs::create_directories((Root() / file).parent_path());
        fs::copy_file(shipped_ / file, Root() / file, fs::copy_options::overwrite_existing);
    }
    // The number of resources that Run should count in the untouched folder. The final 1 is the
    // autopilot plans file. A resource added to SetUp must be added here too.
    std::size_t NamedResources() const {
        return AssetCheck::LevelTemplates().size() + AssetCheck::BackgroundTemplates().size() +
               ConfigKey::ResourceDocuments.size() + ClipNames().size() + 1;
    }

    // Declared before the engine, so it is destroyed after it and the folder exists for as long as
    // the engine points to it.
    testsupport::TempFolder folder{"wonderwar-assetcheck"};
    platform::Engine engine;
    // Loaders write what they could not read to the error log as well.
    platform::ScopedLogCapture log;

private:
    fs::path shipped_;
};

TEST_F(AssetCheckFixture, CompleteFolderIsAllFoundAndExitsZero) {
    const AssetCheck::Result result = AssetCheck::Run();
    EXPECT_TRUE(result.ok()) << Joined(result);
    // Guards against a check that finds no problem because it looked at too little.
    EXPECT_EQ(result.checked, NamedResources());
    EXPECT_EQ(result.Summary(), fmt::format("all {} resources found", NamedResources()));
    // Capturing starts after Run, so only what Print writes is compared. Without faults that is
    // the summary line alone.
    testing::internal::CaptureStdout();
    EXPECT_EQ(result.Print(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), result.Summary() + "\n");
}

TEST_F(AssetCheckFixture, TemplateWithMissingPictureAndTreeListsBothAndExitsOne) {
    // This tree and the flag picture exist, while Trees/Lost and idle_0 do not. The report must
    // name just the missing pair and stay silent about the pair it found.
    Write(Root() / "Trees/Scout.bt", "tree(\"Root\")\n    IsAlive\n");
    Write(Root() / "Textures/Units/Scout/flag_0.png", "");
    Write(Root() / "Prefabs/Entities/Scout.json", R"({ "name": "Scout",
        "components": [ {"type": "BehaviorTree", "tree": "Trees/Lost"} ],
        "children": [
          {"name": "Body", "children": [
            {"name": "Sprite", "components": [{"type": "SpriteRenderer", "sprite": "Textures/Units/Scout/idle_0"}]},
            {"name": "Flag", "components": [{"type": "SpriteRenderer", "sprite": "Textures/Units/Scout/flag_0"},
                                            {"type": "BehaviorTree", "tree": "Trees/Scout"},
                                            {"type": "HasBehavior"}, {"type": "CommonBehavior"}]} ]} ] })");

    const AssetCheck::Result result = AssetCheck::Run();
    // The place is given as template, then object path from the root, then component and field.
    // The sprite sits two levels down, hence Scout/Body/Sprite.
    EXPECT_EQ(Lines(result),
              (std::vector<std::string>{
                  "missing tree Trees/Lost (Prefabs/Entities/Scout, object Scout, BehaviorTree.tree)",
                  "missing picture Textures/Units/Scout/idle_0 (Prefabs/Entities/Scout, object Scout/Body/Sprite, "
                  "SpriteRenderer.sprite)"}));
    // The template itself, both trees and both pictures were looked for.
    EXPECT_EQ(result.checked, NamedResources() + 5);
    testing::internal::CaptureStdout();
    EXPECT_EQ(result.Print(), 1);
    const std::string printed = testing::internal::GetCapturedStdout();
    // The problem lines are printed first and the summary last, with the missing resources counted
    // against everything looked for.
    EXPECT_EQ(printed, Joined(result) + fmt::format("2 of {} resources missing, 0 cannot be loaded\n", result.checked));
}

TEST_F(AssetCheckFixture, ButtonsWhoseHandlerNoControllerOffersAreListedWithTheirTemplateAndPath) {
    const std::string dialog = "Prefabs/Dialog/DialogNotEnough.json";
    CopyShipped(dialog);
    // Empty files are enough for these pictures to count as found, which leaves the buttons as the
    // only thing to report.
    for (const char* picture : {"Panel", "ButtonOk", "ButtonOkHovered", "ButtonOkPressed", "ButtonOkDisabled"}) {
        Write(Root() / "Textures/Dialog" / fmt::format("{}.png", picture), "");
    }
    // Its other button, on the background, stays bound.
    Replace(Root() / dialog, "\"OnOkButtonClicked\"", "\"OnOkButtonPressed\"");
    // The button has a handler name but no controller on any object above it, which is reported in
    // different words from a controller that lacks the handler.
    Write(Root() / "Prefabs/Dialog/Lone.json", R"({"children": [{"name": "Close", "components": [
                                                 {"type": "RectTransform"}, {"type": "Button", "onClick": "Close"}]}]})");
    const AssetCheck::Result result = AssetCheck::Run();
    // Button paths leave out the root object: Panel/Ok and Close, where the lines for missing
    // resources start at the root.
    EXPECT_EQ(Lines(result),
              (std::vector<std::string>{
                  "unbound button Prefabs/Dialog/DialogNotEnough, Panel/Ok: \"OnOkButtonPressed\", which "
                  "DialogNotEnough does not offer",
                  "unbound button Prefabs/Dialog/Lone, Close: \"Close\", and no controller above it offers handlers"}));
    // Unbound buttons make the check fail by themselves: nothing is missing or unloadable, yet
    // Print returns 1.
    EXPECT_EQ(result.Summary(),
              fmt::format("0 of {} resources missing, 0 cannot be loaded, 2 buttons unbound", result.checked));
    testing::internal::CaptureStdout();
    EXPECT_EQ(result.Print(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), Joined(result) + result.Summary() + "\n");
}

// One fault added to the complete folder, and the one line that reports it: the whole line for
// a missing resource, its start and a part of the loader's message for one that does not load.
struct FaultCase {
    // Becomes the last part of the test's name, so it must be unique in the suite and made of
    // characters GoogleTest accepts there.
    const char* name;
    // Applied to the complete folder after SetUp and before the check runs.
    std::function<void(const fs::path& root)> change;
    // Empty when the change must not be reported at all.
    std::string line;
    // When empty, the whole line must equal the expected one. Otherwise the line must start with
    // it and contain this part somewhere.
    std::string messagePart = {};
};

// SetUp runs anew for each parameter, so every case starts from its own complete folder and no
// fault carries over into another case.
class AssetCheckFaultTest : public AssetCheckFixture, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(AssetCheckFaultTest, ReportsTheOneFault) {
    GetParam().change(Root());
    const AssetCheck::Result result = AssetCheck::Run();
    const std::vector<std::string> lines = Lines(result);
    if (GetParam().line.empty()) {
        EXPECT_TRUE(result.ok()) << Joined(result);
        return;
    }
    // Stops here on any other count, since the checks below read lines[0]. It also proves that one
    // fault does not cause further reports.
    ASSERT_EQ(lines.size(), 1u) << Joined(result);
    if (GetParam().messagePart.empty()) {
        EXPECT_EQ(lines[0], GetParam().line);
    } else {
        // rfind with position 0 can match only at the very start, so a result of 0 means the line
        // begins with the expected text.
        EXPECT_EQ(lines[0].rfind(GetParam().line, 0), 0u) << lines[0];
        EXPECT_NE(lines[0].find(GetParam().messagePart), std::string::npos) << lines[0];
    }
}

// Wraps the given states in the outer object of an animator document, so the cases below spell out
// only the states.
std::string Animator(const std::string& states) { return R"({"states": {)" + states + "}}"; }

INSTANTIATE_TEST_SUITE_P(
    Faults, AssetCheckFaultTest,
    ::testing::Values(
        FaultCase{"MalformedTemplate", [](const fs::path& r) { Write(r / "Prefabs/Entities/Bad.json", R"({"name": )"); },
                  "cannot load template Prefabs/Entities/Bad: ", "not valid JSON at line 1"},
        FaultCase{"UnknownComponent",
                  [](const fs::path& r) { Write(r / "Prefabs/Entities/Odd.json", R"({"components": [{"type": "Nope"}]})"); },
                  "cannot load template Prefabs/Entities/Odd: ", "unknown component type \"Nope\""},
        FaultCase{"MissingNestedTemplate",
                  [](const fs::path& r) {
                      // The outer template has no name member, so the expected path takes Outer
                      // from its file name and Gone from the nested template's path.
                      Write(r / "Prefabs/Entities/Outer.json", R"({"children": [{"prefab": "Prefabs/Entities/Gone"}]})");
                  },
                  "missing template Prefabs/Entities/Gone (Prefabs/Entities/Outer, object Outer/Gone, nested template)"},
        FaultCase{"MissingTemplateField",
                  [](const fs::path& r) {
                      // The missing path sits in a component field, so the report ends in
                      // Dropper.ghostTemplate where the case above says nested template.
                      Write(r / "Prefabs/Entities/Unit.json",
                            R"({"components": [{"type": "Dropper", "ghostTemplate": "Prefabs/Entities/NoGhost"}]})");
                  },
                  "missing template Prefabs/Entities/NoGhost (Prefabs/Entities/Unit, object Unit, Dropper.ghostTemplate)"},
        FaultCase{"MissingAnimator",
                  [](const fs::path& r) {
                      Write(r / "Prefabs/Entities/Unit.json",
                            R"({"children": [{"name": "Sprite", "components": [{"type": "Animator", "controller": "Animators/Gone"}]}]})");
                  },
                  "missing animator Animators/Gone (Prefabs/Entities/Unit, object Unit/Sprite, Animator.controller)"},
        FaultCase{"MissingFrame",
                  [](const fs::path& r) {
                      // The first frame exists, so only idle_1 is reported. An animator has no
                      // object path, and the state name takes its place.
                      Write(r / "Textures/Walker/idle_0.png", "");
                      Write(r / "Animators/Walker.json",
                            Animator(R"("Idle": {"frames": ["Textures/Walker/idle_0", "Textures/Walker/idle_1"]})"));
                  },
                  "missing picture Textures/Walker/idle_1 (Animators/Walker, state Idle)"},
        FaultCase{"FrameNamedByManyStates",
                  [](const fs::path& r) {
                      // Four states share one missing picture, which still gives a single line:
                      // the first three users are named and the fourth is counted as "1 more".
                      Write(r / "Animators/Many.json", Animator(R"("A": {"frames": ["Textures/X"]}, "B": {"frames": ["Textures/X"]},
                                                                   "C": {"frames": ["Textures/X"]}, "D": {"frames": ["Textures/X"]})"));
                  },
                  "missing picture Textures/X (Animators/Many, state A; Animators/Many, state B; Animators/Many, state C; "
                  "and 1 more)"},
        FaultCase{"MalformedAnimator", [](const fs::path& r) { Write(r / "Animators/Broken.json", R"({"states": {}})"); },
                  "cannot load animator Animators/Broken: ", "states"},
        FaultCase{"MalformedTree", [](const fs::path& r) { Write(r / "Trees/Bad.bt", "tree(\"Root\")\n\tIdle\n"); },
                  "cannot load tree Trees/Bad: ", "tab in indentation"},
        FaultCase{"MalformedConfig", [](const fs::path& r) { Write(r / "Configs/level_mode.json", "{"); },
                  "cannot load config Configs/level_mode: ", "not valid JSON"},
        FaultCase{"ConfigValueOutOfRange",
                  [](const fs::path& r) {
                      // The first cost of 125 in the document is the sword's, as the expected
                      // message shows. The text stays valid JSON, so it is the range check that
                      // must refuse -125.
                      Replace(r / "Configs/entity_creator.json", "\"cost\": 125", "\"cost\": -125");
                  },
                  "cannot load config Configs/entity_creator: ", "sword.cost is -125, outside 0 to"},
        FaultCase{"UnknownEnemyMode",
                  [](const fs::path& r) {
                      // Again valid JSON, with a mode name one letter short, so the fault lies in
                      // the value and not in the syntax.
                      Replace(r / "Configs/enemy_strategy.json", "\"mode\": \"Boss\"", "\"mode\": \"Bos\"");
                  },
                  "cannot load config Configs/enemy_strategy: ", "mode names no level mode: \"Bos\""},
        FaultCase{"TreeTaskThatNoComponentOffers",
                  [](const fs::path& r) {
                      // Patrol stands on the fourth line of the tree, which is where the 4 in the
                      // expected message comes from. The tree parses, and the fault is reported
                      // against the template, because the components on its object decide which
                      // tasks are known. IsAlive passes with the same components.
                      Write(r / "Trees/Scout.bt", "tree(\"Root\")\n    sequence\n        IsAlive\n        Patrol\n");
                      Write(r / "Prefabs/Entities/Scout.json", R"({"components": [{"type": "BehaviorTree", "tree": "Trees/Scout"},
                                                               {"type": "HasBehavior"}, {"type": "CommonBehavior"}]})");
                  },
                  "cannot load template Prefabs/Entities/Scout: ", "Trees/Scout:4: unknown task \"Patrol\""},
        FaultCase{"MissingConfig", [](const fs::path& r) { fs::remove(r / "Configs/iap_config.json"); },
                  "missing config Configs/iap_config (configuration documents)"},
        FaultCase{"MissingPlans", [](const fs::path& r) { fs::remove(r / "Autopilot/plans.json"); },
                  "missing config Autopilot/plans (autopilot plans)"},
        FaultCase{"PlansLackingAnAutopilot",
                  [](const fs::path& r) { Write(r / "Autopilot/plans.json", R"({"idle": {}})"); },
                  "cannot load config Autopilot/plans: ", "has no member \"balanced\""},
        FaultCase{"MissingBackground", [](const fs::path& r) { fs::remove(r / "Prefabs/Background/Layer3/faraway4.json"); },
                  "missing template Prefabs/Background/Layer3/faraway4 (background templates)"},
        FaultCase{"MissingLevel", [](const fs::path& r) { fs::remove(r / "Prefabs/Levels/LevelBoss.json"); },
                  "missing template Prefabs/Levels/LevelBoss (level templates)"},
        FaultCase{"MissingClip", [](const fs::path& r) { fs::remove(r / "Audio/UISFX_Tap.wav"); },
                  "missing clip Audio/UISFX_Tap (clip table, cue Tap)"},
        FaultCase{"ClipInAnotherFormatIsFound",
                  [](const fs::path& r) {
                      // The clip is asked for without an extension, so an .ogg file must satisfy
                      // it as well as the .wav it replaces.
                      fs::rename(r / "Audio/UISFX_Tap.wav", r / "Audio/UISFX_Tap.ogg");
                  },
                  ""},
        FaultCase{"PictureWithItsExtensionIsFound",
                  [](const fs::path& r) {
                      // Other templates name pictures without an extension. Here .png is already
                      // part of the name, and the existing file must still be found.
                      Write(r / "Textures/Sign.png", "");
                      Write(r / "Prefabs/Entities/Sign.json",
                            R"({"components": [{"type": "SpriteRenderer", "sprite": "Textures/Sign.png"}]})");
                  },
                  ""}),
    [](const ::testing::TestParamInfo<FaultCase>& info) { return std::string(info.param.name); });

// The real game data with the pictures and sounds this build tree generates.
TEST(AssetCheckTest, ShippedAssetsAreComplete) {
    // A new engine keeps its default root, so this test reads the shipped data and not a temporary
    // folder.
    platform::Engine engine;
    platform::ScopedLogCapture log;
    bool generated = false;
    for (const auto& folder : engine.resources().fallbackRoots()) {
        // One and the same fallback folder must hold both Textures and Audio. Two folders with one
        // of them each do not count.
        generated = generated || (fs::is_directory(folder / "Textures") && fs::is_directory(folder / "Audio"));
    }
    // Checked before the run, so a build tree without generated files fails with this one message
    // and not with a long list of missing pictures and clips.
    ASSERT_TRUE(generated) << "no generated pictures and sounds next to " << engine.resources().root();
    const AssetCheck::Result result = AssetCheck::Run();
    EXPECT_TRUE(result.ok()) << Joined(result) << result.Summary();
}

}  // namespace
}  // namespace game
