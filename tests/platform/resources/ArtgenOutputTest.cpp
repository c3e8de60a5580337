/*
 * Checks the generated pictures against the game data that names them. The tests gather picture
 * paths from animator and prefab JSON, or spell them out, load the PNG for each path from the
 * generated folder, and measure it in memory: how many pixels are visible, whether two pictures
 * are identical, and whether the colour leans to blue or red. A picture that is absent or
 * unreadable is recorded as a failure by the fixture's loader and comes back as null, so most
 * loops skip it and go on to report the rest.
 */
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <fmt/core.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "platform/resources/Resources.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Lets unique_ptr release surfaces through SDL, which allocated them.
struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Picture = std::unique_ptr<SDL_Surface, SurfaceFree>;

// The pixels of a PNG as RGBA bytes, or null when SDL_image cannot read it.
Picture Load(const fs::path& file) {
    // Both the loaded surface and the converted one are owned by a Picture, so the first is freed
    // on return. A failed conversion gives a null Picture as well.
    Picture raw(IMG_Load(file.c_str()));
    if (!raw) return nullptr;
    return Picture(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

// Needs a surface in the RGBA32 format that Load produces: four bytes per pixel, in memory order
// red, green, blue, alpha on any machine. The row offset uses pitch because rows may be padded.
const std::uint8_t* Pixel(const SDL_Surface& s, int x, int y) {
    return static_cast<const std::uint8_t*>(s.pixels) + y * s.pitch + x * 4;
}

// Takes a plain function pointer, so the lambdas passed in cannot capture anything.
int CountAlpha(const SDL_Surface& s, bool (*keep)(std::uint8_t)) {
    int count = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) count += keep(Pixel(s, x, y)[3]) ? 1 : 0;
    }
    return count;
}

// Compares row by row, since padding between rows may differ in equal pictures. Colour bytes count
// even where alpha is 0, so two pictures that look alike can still compare as different.
bool Same(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) return false;
    for (int y = 0; y < a.h; ++y) {
        if (std::memcmp(Pixel(a, 0, y), Pixel(b, 0, y), static_cast<std::size_t>(a.w) * 4) != 0) return false;
    }
    return true;
}

// Mean of blue minus red over the opaque pixels: positive for the blue army, negative for red.
double Blueness(const SDL_Surface& s) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < s.h; ++y) {
        for (int x = 0; x < s.w; ++x) {
            const std::uint8_t* p = Pixel(s, x, y);
            // Soft edges and shadows would blur the mean, so pixels with alpha below 200 are left
            // out.
            if (p[3] < 200) continue;
            sum += int(p[2]) - int(p[0]);
            ++n;
        }
    }
    // With no opaque pixel the result is 0, which fails both the above 10 and the below -10 checks
    // of the callers. As an example, a picture of uniform red 40 and blue 200 gives 160.
    return n ? sum / n : 0;
}

// Trailing commas are accepted. A parse error, including the one an empty or unopened file causes,
// is recorded as a test failure, and the returned document is then not an object, so callers find
// nothing in it.
rapidjson::Document ReadJson(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    rapidjson::Document doc;
    doc.Parse<rapidjson::kParseTrailingCommasFlag>(text.c_str(), text.size());
    EXPECT_FALSE(doc.HasParseError()) << file;
    return doc;
}

// Walks arrays and object values to any depth and keeps strings by their prefix, whatever field
// they stand in. Object keys are not looked at, and the set drops repeated paths.
void CollectTextures(const rapidjson::Value& v, std::set<std::string>& out) {
    if (v.IsString() && std::string_view(v.GetString()).starts_with("Textures/")) out.insert(v.GetString());
    if (v.IsArray()) {
        for (const auto& item : v.GetArray()) CollectTextures(item, out);
    }
    if (v.IsObject()) {
        for (const auto& m : v.GetObject()) CollectTextures(m.value, out);
    }
}

// Animator kind -> state -> its frame paths, read from the assets folder.
std::map<std::string, std::map<std::string, std::vector<std::string>>> Animators(const fs::path& assets) {
    std::map<std::string, std::map<std::string, std::vector<std::string>>> result;
    for (const auto& entry : fs::directory_iterator(assets / "Animators")) {
        if (entry.path().extension() != ".json") continue;
        const auto doc = ReadJson(entry.path());
        if (!doc.IsObject() || !doc.HasMember("states")) continue;
        // The kind is the file name without its extension, which is what lets later tests find a
        // twin by adding "Enemy" to the name.
        auto& states = result[entry.path().stem().string()];
        for (const auto& state : doc["states"].GetObject()) {
            // A state gets its entry only when its first frame is added, so no list in the result
            // is empty and callers may use front() without a check.
            for (const auto& frame : state.value["frames"].GetArray()) states[state.name.GetString()].push_back(frame.GetString());
        }
    }
    return result;
}

class ArtgenOutputTest : public ::testing::Test {
protected:
    // Takes the first fallback root as the folder of generated pictures. Without a Textures folder
    // there, the skip keeps the test body from running, so a build without the art does not fail.
    void SetUp() override {
        Resources resources;
        assets = resources.root();
        if (resources.fallbackRoots().empty() || !fs::is_directory(resources.fallbackRoots().front() / "Textures")) {
            GTEST_SKIP() << "no generated pictures: build the generated_art target";
        }
        generated = resources.fallbackRoots().front();
    }

    // Adds the extension that the data leaves out. Each way to fail is reported here with its own
    // message, so callers need only test for null and must not report again.
    Picture LoadGenerated(const std::string& path) {
        const fs::path file = generated / (path + ".png");
        if (!fs::is_regular_file(file)) {
            ADD_FAILURE() << path << ": no picture at " << file;
            return nullptr;
        }
        Picture picture = Load(file);
        if (!picture) ADD_FAILURE() << path << ": SDL_image cannot read it: " << IMG_GetError();
        return picture;
    }

    // The root with the JSON data that names the pictures; the pictures themselves are looked up
    // under the other folder.
    fs::path assets;
    fs::path generated;
};

TEST_F(ArtgenOutputTest, EveryReferencedPictureIsAVisiblePng) {
    std::set<std::string> paths;
    for (const auto& [kind, states] : Animators(assets)) {
        for (const auto& [state, frames] : states) paths.insert(frames.begin(), frames.end());
    }
    // Prefabs are searched through their subfolders, unlike the animators, which are read from a
    // single folder.
    for (const auto& entry : fs::recursive_directory_iterator(assets / "Prefabs")) {
        if (entry.path().extension() == ".json") CollectTextures(ReadJson(entry.path()), paths);
    }
    for (const char* bar : {"health_bar_green", "health_bar_red", "health_bar_bg"}) paths.insert(std::string("Textures/UI/") + bar);
    // Without this, a scan that found no paths would let the loop below pass with nothing checked.
    ASSERT_GT(paths.size(), 50u) << "the animators and templates should name many pictures";

    for (const auto& path : paths) {
        const Picture picture = LoadGenerated(path);
        if (!picture) continue;
        EXPECT_GT(CountAlpha(*picture, [](std::uint8_t a) { return a > 0; }), 0) << path << " is fully transparent";
    }
}

// Pictures that the dialogs name by a state rather than in their templates: each is there and
// visible, and each state looks unlike the others of its set.
TEST_F(ArtgenOutputTest, TheDialogsPicturesOfEveryStateAreVisibleAndDiffer) {
    std::vector<std::vector<std::string>> sets;
    for (const char* name : {"Music", "Sound", "Star"}) {
        sets.push_back({fmt::format("Textures/Dialog/{}1", name), fmt::format("Textures/Dialog/{}0", name)});
    }
    // Starts a new empty set, which the next loop fills through back().
    sets.emplace_back();
    for (int level : {1, 3, 4, 10}) sets.back().push_back(fmt::format("Textures/Dialog/Booster/booster_bg_level{}", level));
    for (const char* kind : {"Statue", "Miner", "Sword", "Archer", "Spear", "Wizard", "Giant"}) {
        sets.emplace_back();
        for (int n = 0; n <= 3; ++n) {
            // Gives names such as Statue_Level0 to Statue_Level3, but Miner_Up0 to Miner_Up3.
            sets.back().push_back(fmt::format("Textures/Dialog/Upgrade/{}_{}{}", kind, std::string_view(kind) == "Miner" ? "Up" : "Level", n));
        }
    }
    for (const auto& set : sets) {
        std::vector<Picture> pictures;
        for (const std::string& path : set) {
            // Null pictures are stored too, so that an index into pictures stays the index of the
            // same path in set.
            pictures.push_back(LoadGenerated(path));
            if (!pictures.back()) continue;
            // More than a tenth of the area has to be nearly opaque: a 100 by 100 picture needs
            // over 1000 such pixels.
            EXPECT_GT(CountAlpha(*pictures.back(), [](std::uint8_t a) { return a > 200; }),
                      pictures.back()->w * pictures.back()->h / 10)
                << path << " is mostly clear";
        }
        // Starting j after i compares each pair once and never a picture with itself.
        for (std::size_t i = 0; i < set.size(); ++i) {
            for (std::size_t j = i + 1; j < set.size(); ++j) {
                if (pictures[i] && pictures[j]) EXPECT_FALSE(Same(*pictures[i], *pictures[j])) << set[i] << " looks like " << set[j];
            }
        }
    }
}

TEST_F(ArtgenOutputTest, AlliesAreBlueAndEnemiesRedInEveryState) {
    const auto animators = Animators(assets);
    int pairs = 0;
    for (const auto& [kind, states] : animators) {
        const auto twin = animators.find(kind + "Enemy");
        if (twin == animators.end()) continue;
        ++pairs;
        for (const auto& [state, frames] : states) {
            // A state that only one side has cannot be compared and is passed over.
            if (!twin->second.contains(state)) continue;
            // The first frame stands for the whole state; the other frames are not measured here.
            const Picture ally = LoadGenerated(frames.front());
            const Picture enemy = LoadGenerated(twin->second.at(state).front());
            if (!ally || !enemy) continue;
            EXPECT_GT(Blueness(*ally), 10) << frames.front() << " should read as the blue army";
            EXPECT_LT(Blueness(*enemy), -10) << twin->second.at(state).front() << " should read as the red army";
        }
    }
    // Guards against data in which no twins are found, where the loop would check nothing.
    EXPECT_GT(pairs, 3) << "the data has ally/enemy twins (Sword/SwordEnemy, ...)";
}

// The skins the game dresses units and statues in ("Level1" for an upgraded swordsman, "Enemy2"
// for its twin, "statue4" for the enemy's statue at level 4): each has pictures of its own that
// look unlike the other tiers and keep their army's colour.
TEST_F(ArtgenOutputTest, EverySkinTheGameUsesHasItsOwnLookInItsArmysColour) {
    const auto animators = Animators(assets);
    int kinds = 0;
    for (const auto& [kind, states] : animators) {
        const auto twin = animators.find(kind + "Enemy");
        if (twin == animators.end() || kind.starts_with("ArcherTower")) continue;
        ++kinds;
        // Runs the same checks for both sides: the states to read, the folder prefix of the skins,
        // and whether blue or red is expected.
        for (const auto& [side, prefix, blue] : {std::tuple{&states, "Level", true}, std::tuple{&twin->second, "Enemy", false}}) {
            // Standing, where the armour shows rather than what the unit carries.
            const auto idle = side->find("Idle");
            // Falls back to the first state in name order when there is no "Idle".
            const std::string& first = (idle != side->end() ? idle : side->begin())->second.front();
            const std::size_t slash = first.rfind('/');
            std::vector<Picture> looks;
            looks.push_back(LoadGenerated(first));
            for (int tier = 1; tier <= 3; ++tier) {
                // Puts the skin folder between the folder and the file name:
                // "Textures/Units/Sword/idle_0" at tier 2 becomes
                // "Textures/Units/Sword/Level2/idle_0". The path must contain a slash, since
                // substr throws when none was found.
                const std::string path = first.substr(0, slash + 1) + prefix + std::to_string(tier) + first.substr(slash);
                Picture look = LoadGenerated(path);
                if (!look || !looks.front()) continue;
                if (blue) EXPECT_GT(Blueness(*look), 10) << path << " should read as the blue army";
                else EXPECT_LT(Blueness(*look), -10) << path << " should read as the red army";
                // The list starts with the unit's basic look, so tier 1 is compared with that and
                // tier 3 with everything below it. The comparison has to come before the move on
                // the next line, which empties look.
                for (const auto& lower : looks) EXPECT_FALSE(lower && Same(*lower, *look)) << path << " looks like a lower tier";
                looks.push_back(std::move(look));
            }
        }
    }
    EXPECT_GE(kinds, 6);

    std::vector<Picture> statues;
    for (const std::string skin : {"statue2", "statue3", "statue4", "statue5", "Level0", "Level1", "Level2", "Level3"}) {
        Picture statue = LoadGenerated("Textures/Units/Statue/" + skin + "/idle_0");
        if (!statue) continue;
        // Only loaded statues enter the list, so other can be dereferenced without a check.
        for (const auto& other : statues) EXPECT_FALSE(Same(*other, *statue)) << skin << " repeats another statue";
        statues.push_back(std::move(statue));
    }
    const Picture minion = LoadGenerated("Textures/Units/Minion/Enemy/idle_0");
    if (minion) {
        EXPECT_LT(Blueness(*minion), -10) << "the enemy's summons are not blue";
    }
    const Picture boss = LoadGenerated("Textures/Units/Boss/Enemy0/idle_0");
    if (boss) {
        EXPECT_LT(Blueness(*boss), -10) << "the enemy's boss is not blue";
    }
}

TEST_F(ArtgenOutputTest, EveryAnimatedStateMoves) {
    for (const auto& [kind, states] : Animators(assets)) {
        for (const auto& [state, frames] : states) {
            // A single frame is a still picture and has nothing to differ from.
            if (frames.size() < 2) continue;
            const Picture first = LoadGenerated(frames.front());
            if (!first) continue;
            bool moves = false;
            // Stops at the first frame that differs from frame 0, so one change is enough. A frame
            // that fails to load does not count as movement.
            for (std::size_t i = 1; i < frames.size() && !moves; ++i) {
                const Picture other = LoadGenerated(frames[i]);
                moves = other && !Same(*first, *other);
            }
            EXPECT_TRUE(moves) << kind << "." << state << " shows the same picture in every frame";
        }
    }
}

TEST_F(ArtgenOutputTest, SixBackgroundSetsWithAnOpaqueSkyAndSeeThroughNearLayers) {
    std::vector<Picture> skies;
    for (int set = 1; set <= 6; ++set) {
        const std::string n = std::to_string(set);
        Picture sky = LoadGenerated("Textures/Background/Layer4/farfaraway" + n);
        // A missing sky ends the whole test, because the later comparisons dereference the stored
        // skies.
        ASSERT_TRUE(sky);
        EXPECT_EQ(CountAlpha(*sky, [](std::uint8_t a) { return a < 255; }), 0) << "the farthest layer " << n << " must hide what is behind it";
        for (const std::string layer : {"Layer1/near", "Layer2/far", "Layer3/faraway"}) {
            const Picture picture = LoadGenerated("Textures/Background/" + layer + n);
            if (!picture) continue;
            // Two bounds hold a near layer in place: over a quarter of it fully clear, and more
            // visible pixels than ten full rows would have. At 400 by 200 that is more than 20000
            // clear and more than 4000 visible.
            EXPECT_GT(CountAlpha(*picture, [](std::uint8_t a) { return a == 0; }), picture->w * picture->h / 4)
                << layer << n << " must let the layers behind show through";
            EXPECT_GT(CountAlpha(*picture, [](std::uint8_t a) { return a > 0; }), picture->w * 10) << layer << n << " is nearly empty";
        }
        for (const auto& earlier : skies) EXPECT_FALSE(Same(*earlier, *sky)) << "background set " << n << " repeats an earlier one";
        skies.push_back(std::move(sky));
    }
}

}  // namespace
}  // namespace platform
