/*
 * Checks how Resources searches its root and then its fallback folders for a path. The fixture
 * puts three temporary folders in a fixed order, the tests drop small files into them, and the
 * results show which folder won, also through the audio clip loader and in error messages. Setting
 * the root clears the fallback list while adding a fallback extends it, so the root has to be set
 * first. The last two tests look at the fallback a new Resources starts with.
 */
#include "platform/resources/Resources.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/async/Task.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/resources/TemplateError.h"

namespace platform {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::TempAssets;

// An output stream does not create folders, so they are made first. The stream is a temporary,
// which closes the file before the next lookup. The default text serves where only the file's
// existence matters.
void WriteFile(const std::filesystem::path& file, const std::string& text = "x") {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// The assets folder and two generated folders, searched in that order.
class ResourcesFallbackTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come first: it drops the fallback that a new Resources starts with, and would
        // also drop the two added below. The search is then exactly assets, first, second.
        resources().SetRoot(assets.root());
        resources().AddFallbackRoot(first.root());
        resources().AddFallbackRoot(second.root());
    }
    Resources& resources() { return engine.resources(); }

    TempAssets assets;
    TempAssets first;
    TempAssets second;
    // Declared after the folders, so it is destroyed before them.
    Engine engine;
};

TEST_F(ResourcesFallbackTest, EachPathComesFromTheFirstFolderThatHasIt) {
    WriteFile(assets.root() / "Configs/both.json");
    WriteFile(first.root() / "Configs/both.json");
    WriteFile(first.root() / "Configs/generated.json");
    WriteFile(second.root() / "Configs/generated.json");
    WriteFile(second.root() / "Configs/last.txt");
    // The root's data file wins even when a later folder has the name with an earlier extension.
    WriteFile(assets.root() / "Trees/Soldier.bt");
    WriteFile(first.root() / "Trees/Soldier.json");

    struct Case {
        const char* path;
        // Empty when no folder has the path. The path itself may leave out its extension:
        // "Configs/last" and "Configs/last.txt" find the same file.
        std::optional<std::filesystem::path> file;
    };
    const Case cases[] = {
        {"Configs/both", assets.root() / "Configs/both.json"},
        {"Configs/generated", first.root() / "Configs/generated.json"},
        {"Configs/last", second.root() / "Configs/last.txt"},
        {"Configs/last.txt", second.root() / "Configs/last.txt"},
        {"Trees/Soldier", assets.root() / "Trees/Soldier.bt"},
        {"Configs/none", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(resources().Resolve(c.path), c.file) << c.path;
    // Loading text uses the same search. Both generated.json files hold "x", so which one was read
    // is settled by the Resolve cases above.
    EXPECT_EQ(resources().LoadText("Configs/generated"), "x");
}

TEST_F(ResourcesFallbackTest, PathsLeavingTheFoldersAreRefusedInEveryFolder) {
    // From inside `first`, "../<second's folder name>/..." would reach into `second`.
    const std::string escape = "../" + second.root().filename().string() + "/Audio/Escape";
    // Both files exist, so an empty result below means the path was refused, not that nothing was
    // there. The path is tried without an extension, with one, and with a given list of
    // extensions.
    WriteFile(second.root() / "Audio/Escape.wav");
    WriteFile(second.root() / "Audio/Escape.json");
    EXPECT_EQ(resources().Resolve(escape), std::nullopt);
    EXPECT_EQ(resources().Resolve(escape + ".wav"), std::nullopt);
    const char* const wav[] = {".wav"};
    EXPECT_EQ(resources().ResolveWithExtension(escape, wav), std::nullopt);
    // An absolute path is refused even though it lies inside one of the search folders.
    EXPECT_EQ(resources().Resolve((second.root() / "Audio/Escape.wav").string()), std::nullopt);
}

// The folder counts before the extension: Theme.mid in assets beats Theme.wav in first. Only
// within one folder does the order of extensions decide, as with Both.ogg over Both.wav.
TEST_F(ResourcesFallbackTest, AClipOfAnyKindInTheAssetsFolderWinsOverAGeneratedOne) {
    WriteFile(assets.root() / "Audio/Theme.mid");
    WriteFile(first.root() / "Audio/Theme.wav");
    WriteFile(first.root() / "Audio/Both.ogg");
    WriteFile(first.root() / "Audio/Both.wav");
    WriteFile(second.root() / "Audio/Late.wav");
    // A data file with the clip's name is no clip.
    WriteFile(assets.root() / "Audio/Late.json");

    struct Case {
        const char* path;
        std::filesystem::path file;
    };
    // The empty path in the last row stands for no clip; both expectations below turn a missing
    // result into an empty path to match it.
    const Case cases[] = {
        {"Audio/Theme", assets.root() / "Audio/Theme.mid"},
        {"Audio/Both", first.root() / "Audio/Both.ogg"},
        {"Audio/Late", second.root() / "Audio/Late.wav"},
        {"Audio/None", {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resources().ResolveWithExtension(c.path, AudioClip::kExtensions).value_or(""), c.file) << c.path;
        // The clip loader finds the same file (without an audio backend nothing is decoded).
        auto task = AudioClip::LoadAsync(c.path);
        // One frame is enough to finish the task. A clip that is not found also completes it
        // without an error but with a null result, which is why the result is tested before its
        // file is asked for.
        engine.Frame(1.0f / 60.0f);
        ASSERT_TRUE(task.IsCompletedSuccessfully()) << c.path;
        EXPECT_EQ(task.Result() ? task.Result()->file() : std::filesystem::path{}, c.file) << c.path;
    }
}

// Resolve answers a missing path with an empty optional, while LoadText throws. The message must
// hold the path asked for and all three folders.
TEST_F(ResourcesFallbackTest, AMissingResourceNamesEveryFolderSearched) {
    try {
        resources().LoadText("Configs/absent");
        FAIL() << "no error for a missing resource";
    } catch (const ResourceError& e) {
        for (const TempAssets* folder : {&assets, &first, &second}) {
            EXPECT_THAT(e.what(), HasSubstr(folder->root().string()));
        }
        EXPECT_THAT(e.what(), HasSubstr("Configs/absent"));
    }
}

TEST_F(ResourcesFallbackTest, ABrokenGeneratedTemplateIsNamedAsItSitsInItsFolder) {
    // The JSON breaks off after the key, so the file is found but cannot be parsed. It lies in the
    // first fallback folder; named relative to the assets folder it would need "..", which the
    // second expectation rules out.
    WriteFile(first.root() / "Prefabs/Entities/Broken.json", "{\"name\": ");
    try {
        resources().LoadPrefab("Prefabs/Entities/Broken");
        FAIL() << "no error for a malformed template";
    } catch (const TemplateError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Prefabs/Entities/Broken.json"));
        EXPECT_THAT(e.what(), ::testing::Not(HasSubstr("..")));
    }
}

TEST_F(ResourcesFallbackTest, SettingTheRootMakesItTheWholeSearchPath) {
    WriteFile(first.root() / "Configs/generated.json");
    ASSERT_TRUE(resources().Resolve("Configs/generated"));
    // The same folder as before, yet the call still drops the fallbacks: generated.json, found
    // just above, is out of reach until its folder is added again.
    resources().SetRoot(assets.root());
    EXPECT_TRUE(resources().fallbackRoots().empty());
    EXPECT_EQ(resources().Resolve("Configs/generated"), std::nullopt);
    resources().AddFallbackRoot(first.root());
    EXPECT_EQ(resources().Resolve("Configs/generated"), first.root() / "Configs/generated.json");
}

TEST(ResourcesDefaultFallback, TheEnvironmentNamesTheGeneratedFolder) {
    // Set before the Resources is made, because the fallback list is already filled once the
    // constructor returns.
    testing::ScopedEnv generated("WONDERWAR_GENERATED_ASSETS", "/opt/wonderwar/generated");
    Resources resources;
    EXPECT_THAT(resources.fallbackRoots(), ElementsAre(std::filesystem::path("/opt/wonderwar/generated")));
}

TEST(ResourcesDefaultFallback, WithoutTheEnvironmentItIsTheBuildTreesGeneratedFolder) {
    testing::ScopedEnv generated("WONDERWAR_GENERATED_ASSETS", "");
    Resources resources;
    // Stops the test if the count is wrong, since front() on an empty list is undefined.
    ASSERT_EQ(resources.fallbackRoots().size(), 1u);
    const std::filesystem::path folder = resources.fallbackRoots().front();
    EXPECT_EQ(folder.filename(), "generated");
    // The folder of the build tree these tests were built in, next to its CMake cache.
    EXPECT_TRUE(std::filesystem::exists(folder.parent_path() / "CMakeCache.txt")) << folder;
}

}  // namespace
}  // namespace platform
