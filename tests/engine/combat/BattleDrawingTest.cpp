/*
 * Draws a health bar, a laser and a gold mine and reads back colours at points in the world to see
 * how the pictures follow the values behind them. The layout comes from the JSON templates the
 * game ships, while WriteSolid supplies plain pictures under the texture names. A test writes its
 * pictures, builds the object with Build, then repeats a cycle of changing a value, calling Render
 * and probing with At. Because a test's pictures differ in colour, the colour at a point tells
 * which one is in front there.
 */
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/combat/Health.h"
#include "engine/combat/HealthBar.h"
#include "engine/combat/Ray.h"
#include "engine/entities/Mine.h"
#include "engine/world/BattleComponents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderTestSupport.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/Resources.h"

namespace engine {
namespace {

using platform::testing::kBlack;
using platform::testing::kBlue;
using platform::testing::kGreen;
using platform::testing::kRed;
using platform::testing::Near;

constexpr SDL_Color kGrey{128, 128, 128, 255};
constexpr SDL_Color kYellow{255, 255, 0, 255};
constexpr SDL_Color kCyan{0, 255, 255, 255};
constexpr SDL_Color kMagenta{255, 0, 255, 255};

// A template that cannot be opened gives an empty string and no error here. ShippingChild turns
// that into a test failure, since empty text does not parse.
std::string ShippingTemplate(const std::string& kind) {
    std::ifstream in(platform::Resources::SourceAssets().string() + "/Prefabs/Entities/" + kind + ".json", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The JSON of one child of a shipping template, so that what is drawn here is built from the
// parts the game ships, with pictures of plain colours in their place.
std::string ShippingChild(const std::string& kind, const std::string& child) {
    const std::string text = ShippingTemplate(kind);
    rapidjson::Document doc;
    doc.Parse(text.c_str(), text.size());
    // The order of these tests matters: the members may be asked for only once the text is known
    // to have parsed into an object.
    if (!doc.HasParseError() && doc.IsObject() && doc.HasMember("children")) {
        for (const auto& node : doc["children"].GetArray()) {
            if (node.HasMember("name") && node["name"] == child.c_str()) {
                // The node is written out again as JSON text because the callers paste it into the
                // children array of a template of their own.
                rapidjson::StringBuffer buffer;
                rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
                node.Accept(writer);
                return buffer.GetString();
            }
        }
    }
    // ADD_FAILURE marks the test as failed but lets it go on, so an empty object is returned to
    // keep the caller's JSON well formed.
    ADD_FAILURE() << "the shipping " << kind << " template has no child " << child;
    return "{}";
}

class BattleDrawingTest : public platform::testing::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        // The component types have to be registered before Build reads a template that names them,
        // such as Health, Ray or Mine.
        RegisterBattleComponents();
    }

    platform::GameObject& Build(const std::string& text, platform::Vector3 at, float scale = 1.0f) {
        platform::GameObject* object = platform::Instantiate(*platform::Prefab::Parse(text, "test drawing"));
        object->transform().SetPosition(at);
        // Only x and y are scaled, and children follow: a bar 1.5 above a unit at y = -6 appears,
        // five times enlarged, at -6 + 5 * 1.5 = 1.5.
        object->transform().SetLocalScale({scale, scale, 1.0f});
        return *object;
    }
};

// The sword's bar, five times its size: 4 units wide at y = 1.5.
TEST_F(BattleDrawingTest, AHealthBarFillsFromTheLeftByHealthLeftInTheSidesColourAndHidesWithTheUnit) {
    WriteSolid("Textures/UI/health_bar_bg", 64, 8, kGrey);
    WriteSolid("Textures/UI/health_bar_green", 64, 8, kGreen);
    WriteSolid("Textures/UI/health_bar_red", 64, 8, kRed);
    platform::GameObject& unit = Build(R"({"name": "Unit", "components": [{"type": "Updater"},
        {"type": "Health", "bar": "HealthBar", "maxHealth": 100}], "children": [)" +
                                           ShippingChild("Sword", "HealthBar") + "]}",
                                       {0, -6, 0}, 5.0f);
    auto* health = unit.GetComponent<Health>();
    ASSERT_NE(health->Bar(), nullptr);
    Render();
    for (float x : {-1.8f, 0.0f, 1.8f}) EXPECT_TRUE(Near(At(x, 1.5f), kGreen)) << "full at x = " << x;

    // The bar runs from x = -2 to 2, so 50 of 100 health fills it up to x = 0. The probes lie 0.2
    // to each side of that edge.
    health->TakeDamage(50.0f);
    Render();
    for (float x : {-1.8f, -0.2f}) EXPECT_TRUE(Near(At(x, 1.5f), kGreen)) << "half full at x = " << x;
    for (float x : {0.2f, 1.8f}) EXPECT_TRUE(Near(At(x, 1.5f), kGrey)) << "half empty at x = " << x;

    health->Bar()->SetFaction(FactionType::Enemy);
    // 25 health is left, a quarter of 4 units, so the fill ends at x = -1, between the two probes
    // below.
    health->TakeDamage(25.0f);
    Render();
    EXPECT_TRUE(Near(At(-1.2f, 1.5f), kRed)) << "an enemy's quarter bar";
    EXPECT_TRUE(Near(At(-0.8f, 1.5f), kGrey));

    // The damage exceeds the 25 health left. Black at both ends means that the grey background has
    // gone along with the fill.
    health->TakeDamage(100.0f);
    Render();
    for (float x : {-1.8f, 1.8f}) EXPECT_TRUE(Near(At(x, 1.5f), kBlack)) << "a fallen unit shows no bar";
}

// The laser's head and beam as the statue's ray template has them, standing up from y = -5.
TEST_F(BattleDrawingTest, TheLaserBeamReachesItsCurrentLengthWithItsHeadAtTheEnd) {
    WriteSolid("Textures/Projectiles/LaserRay/head_0", 64, 64, kBlue);
    WriteSolid("Textures/Projectiles/LaserRay/beam_0", 64, 30, kRed);
    platform::GameObject& laser = Build(R"({"name": "LaserRay", "components": [{"type": "Updater"},
        {"type": "Ray", "head": "Head", "body": "Beam", "maxLength": 12}], "children": [)" +
                                            ShippingChild("LaserRay", "Head") + ", " + ShippingChild("LaserRay", "Beam") + "]}",
                                        {0, -5, 0});
    auto* ray = laser.GetComponent<Ray>();
    // Joining the battle shows the head, which the template keeps transparent until then.
    auto* head = ray->Head()->GetComponent<platform::SpriteRenderer>();
    head->SetColor(head->color().WithAlpha(1.0f));

    struct Probe {
        float y;
        SDL_Color color;
    };
    struct Case {
        float length;
        std::vector<Probe> probes;
    };
    // The beam starts at y = -5, so length 6 ends at y = 1 and length 3 at y = -2, which is where
    // the head must show. Going from 6 down to 3 on the same ray also proves that the old beam is
    // taken away above the new end. Length 20 exceeds the maximum of 12, but even 12 would reach y
    // = 7, beyond both probes.
    const Case cases[] = {
        {6.0f, {{-4.0f, kRed}, {0.0f, kRed}, {1.0f, kBlue}, {2.5f, kBlack}}},
        {3.0f, {{-3.0f, kRed}, {-2.0f, kBlue}, {0.0f, kBlack}, {1.0f, kBlack}}},
        {20.0f, {{0.0f, kRed}, {4.5f, kRed}}},
    };
    for (const Case& c : cases) {
        ray->SetLength(c.length);
        Render();
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(Near(At(0.0f, p.y), p.color)) << "length " << c.length << ", y = " << p.y;
        }
    }
}

// The shipping mine with its heap standing at y = -4 on a rock: heap pictures of plain colours.
TEST_F(BattleDrawingTest, AMinesHeapPictureShrinksWithItsGoldAndIsGoneWhenEmpty) {
    WriteSolid("Textures/Field/Mine/rock_0", 160, 100, kGrey);
    const SDL_Color heaps[] = {kYellow, kGreen, kCyan, kMagenta};
    for (int i = 0; i < 4; ++i) WriteSolid("Textures/Field/Mine/gold_" + std::to_string(i), 120, 50, heaps[i]);
    auto* mine = Build(ShippingTemplate("Mine"), {0, -4, 0}).GetComponent<Mine>();
    ASSERT_NE(mine, nullptr);
    // With a maximum of 100 the gold left reads directly as a percentage.
    mine->SetMaxGold(100);

    struct Case {
        std::int32_t take;
        SDL_Color heap;
    };
    // The amounts add up over the cases, leaving 100, 76, 75, 45, 5 and 0. Taking 24 and then 1
    // pins the first change of picture to exactly 75 left, and at 0 the grey rock shows where the
    // heap was.
    const Case cases[] = {{0, kYellow}, {24, kYellow}, {1, kGreen}, {30, kCyan}, {40, kMagenta}, {5, kGrey}};
    std::int32_t left = 100;
    for (const Case& c : cases) {
        mine->TakeGold(c.take);
        left -= c.take;
        Render();
        EXPECT_TRUE(Near(At(0.0f, -3.8f), c.heap)) << left << " of 100 gold left";
        EXPECT_TRUE(Near(At(0.0f, -3.2f), kGrey)) << "the rock stands behind the heap";
    }
}

}  // namespace
}  // namespace engine
