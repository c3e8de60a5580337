/*
 * Tests the HUD widgets one at a time on a bare canvas, without a battle or a template. A test
 * builds the objects a widget needs, wires them into its fields by hand, and moves time on by
 * running engine frames of a sixtieth of a second, so animation lengths are checked as frame
 * counts. Services and screen settings are shared by the whole process, so the fixture resets them
 * before and after a test. The booster panel has its own fixture on top, with eight buttons and a
 * record of what was fired.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "game/analytics/RecordingAnalyticsManager.h"
#include "game/hud/BoosterBackground.h"
#include "game/hud/BoosterButton.h"
#include "game/hud/BoosterContainer.h"
#include "game/hud/GemBar.h"
#include "game/hud/GoldBar.h"
#include "game/hud/SafeArea.h"
#include "game/hud/ScreenArea.h"
#include "game/hud/ScreenUtils.h"
#include "game/hud/SoldierCount.h"
#include "services/BoosterStoreManager.h"
#include "services/DefaultFunctionLogger.h"
#include "services/LocalServices.h"
#include "services/ServiceLocator.h"
#include "support/StoreTestSupport.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"

namespace {

using engine::BoosterType;
using platform::GameObject;

// Frame counts in the tests convert through this: 6 frames are 0.1 s and 30 frames are 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

class HudWidgetsTest : public ::testing::Test {
protected:
    // Clearing comes before registering, or the new services would be wiped again. The storage
    // lives in memory and is made anew, so booster counts start without leftovers from another
    // test.
    void SetUp() override {
        platform::Screen::ResetToDefaults();
        game::ServiceLocator::Clear();
        game::LocalServices::Register(std::make_unique<storetest::MemoryStorage>());
        game::ServiceLocator::Register<game::AnalyticsManager>(analytics);
        game::ServiceLocator::Register<game::FunctionLogger>(std::make_shared<game::DefaultFunctionLogger>());
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>();
    }
    // The screen test changes resolution, safe area and dpi, and these static values would
    // otherwise reach whichever test runs next.
    void TearDown() override {
        game::ServiceLocator::Clear();
        platform::Screen::ResetToDefaults();
    }
    platform::RectTransform& Rect(const char* name, platform::Transform& parent) {
        return *GameObject::Create(name, &parent)->AddComponent<platform::RectTransform>();
    }
    // Builds a counter of the given class with a text child. The class must have a displayText
    // field, which is set here because no template does it.
    template <class C>
    C& Counter() {
        platform::RectTransform& rect = Rect("Counter", canvas->transform());
        C* counter = rect.gameObject().AddComponent<C>();
        counter->displayText = Rect("Text", rect.transform()).gameObject().AddComponent<platform::Text>();
        return *counter;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(kFrame);
    }

    platform::Engine engine;
    // Shared with the service locator, so a test can read the events that widgets report through
    // the registered service.
    std::shared_ptr<game::RecordingAnalyticsManager> analytics = std::make_shared<game::RecordingAnalyticsManager>();
    GameObject* canvas = nullptr;
};

TEST_F(HudWidgetsTest, CountersShowEveryChangeOfTheirExactAmountAndSkipTheSameOne) {
    game::GoldBar& gold = Counter<game::GoldBar>();
    // The value 16777217 is 2^24 + 1, the first whole number a float cannot hold; a counter that
    // passed through float would show 16777216. The pair 1000000 and 1000001 differs by one and
    // must still be redrawn.
    for (std::int32_t amount : {500, 1000000, 1000001, 16777217, 0}) {
        gold.SetAmount(amount);
        EXPECT_EQ(gold.Amount(), amount);
        EXPECT_EQ(gold.displayText->text(), std::to_string(amount));
    }
    // Text planted behind the counter's back works as a marker: the amount is already 0 from the
    // loop, so a redraw would replace it with 0.
    gold.displayText->SetText("drawn");
    gold.SetAmount(0);
    EXPECT_EQ(gold.displayText->text(), "drawn") << "the same amount is not drawn again";

    game::SoldierCount& army = Counter<game::SoldierCount>();
    army.SetMaxSoldier(15);
    army.SetAmount(12);
    EXPECT_EQ(army.displayText->text(), "12 / 15");
}

TEST_F(HudWidgetsTest, AShakeTurnsTheTextRedAndASecondAlarmStillLeavesItWhiteWhereItBelongs) {
    game::GoldBar& gold = Counter<game::GoldBar>();
    platform::Transform& text = gold.displayText->transform();
    engine.Frame(kFrame);
    // The resting place is read before the first alarm, since afterwards the position includes the
    // shake's offset.
    const platform::Vector3 home = text.position();

    gold.AlarmNotEnough();
    Frames(6);
    EXPECT_TRUE(gold.IsShaking());
    EXPECT_EQ(gold.displayText->color(), platform::Color::red());
    EXPECT_NE(text.position(), home);
    // The small tolerance allows for float rounding in the position, not for a longer shake.
    const float moved = (text.position() - home).magnitude();
    EXPECT_LE(moved, game::ItemCount::kShakeDistance + 1e-3f);

    // Again while displaced: the shake starts over from the counter's own place.
    gold.AlarmNotEnough();
    // By now 26 frames, or 0.43 s, have passed since the first alarm, more than the 0.4 s of one
    // shake. The counter can still be shaking only because the second alarm, 0.33 s ago, started
    // the time again.
    Frames(20);
    EXPECT_TRUE(gold.IsShaking()) << "the second alarm restarts the 0.4 s";
    // This makes 30 frames, or 0.5 s, since the second alarm, so the shake is over. The text must
    // be back exactly at its first place, not at the offset it had when the second alarm came.
    Frames(10);
    EXPECT_FALSE(gold.IsShaking());
    EXPECT_EQ(text.position(), home);
    EXPECT_EQ(gold.displayText->color(), platform::Color::white());
}

TEST_F(HudWidgetsTest, ABoosterButtonDrainsFromGreenToRed) {
    GameObject* object = GameObject::Create("Booster");
    auto* button = object->AddComponent<game::BoosterButton>();
    auto* process = GameObject::Create("Process", &object->transform())->AddComponent<platform::Image>();
    // Blue and alpha are neither 0 nor 1, so the checks below notice if SetProcess writes them
    // instead of leaving them as they were.
    process->SetColor({0.0f, 1.0f, 0.3f, 0.45f});
    button->process = process;
    // Red equals the progress, while green and the fill are one minus it: 0.25 gives red 0.25,
    // green 0.75 and a fill of 0.75.
    for (auto [value, fill] : {std::pair{0.0f, 1.0f}, {0.25f, 0.75f}, {1.0f, 0.0f}}) {
        button->SetProcess(value);
        EXPECT_FLOAT_EQ(process->color().r, value);
        EXPECT_FLOAT_EQ(process->color().g, 1.0f - value);
        EXPECT_FLOAT_EQ(process->color().b, 0.3f);
        EXPECT_FLOAT_EQ(process->color().a, 0.45f);
        EXPECT_FLOAT_EQ(process->fillAmount(), fill);
    }
}

// Adds a booster panel with its rotator, row, shop button and eight booster buttons to the widget
// fixture, and gives the player two RainArrow boosters.
class BoosterPanelTest : public HudWidgetsTest {
protected:
    void SetUp() override {
        HudWidgetsTest::SetUp();
        platform::RectTransform& root = Rect("BoosterPanel", canvas->transform());
        panel = root.gameObject().AddComponent<game::BoosterContainer>();
        panel->rotator = Rect("Rotator", root.transform());
        panel->Container = Rect("Row", root.transform());
        panel->buttonShop = Rect("Shop", root.transform());
        // The loop counter becomes both the button's index and its place in the list; Button
        // relies on that place matching the numeric booster type.
        for (std::int32_t i = 0; i < 8; ++i) {
            auto* button = Rect("Booster", panel->Container->transform()).gameObject().AddComponent<game::BoosterButton>();
            button->index = i;
            button->boosterText = Rect("Text", button->transform()).gameObject().AddComponent<platform::Text>();
            panel->buttons.emplace_back(button);
        }
        panel->SetOnBoosterClicked([this](BoosterType type) { fired.push_back(type); });
        // Two are added so that firing one leaves a visible 1, which tells taking one from taking
        // the whole stock.
        store().AddBooster(BoosterType::RainArrow);
        store().AddBooster(BoosterType::RainArrow);
        engine.Frame(kFrame);
    }
    static game::BoosterStoreManager& store() { return game::ServiceLocator::Resolve<game::BoosterStoreManager>(); }
    game::BoosterButton& Button(BoosterType type) const { return *panel->buttons[static_cast<std::size_t>(type)]; }
    float Width() const { return panel->Container->sizeDelta().x; }
    float ShopX() const { return panel->buttonShop->transform().localPosition().x; }
    float Turn() const { return panel->rotator->transform().localEulerAngles().z; }

    game::BoosterContainer* panel = nullptr;
    std::vector<BoosterType> fired;
};

TEST_F(BoosterPanelTest, ButtonsFireOwnedBoostersOnlyAndShowTheCountsLeft) {
    EXPECT_EQ(Button(BoosterType::RainArrow).boosterText->text(), "2");
    EXPECT_EQ(Button(BoosterType::Griffon).boosterText->text(), "0");

    Button(BoosterType::Griffon).OnButtonClicked();
    EXPECT_TRUE(fired.empty()) << "none owned: nothing fires";

    // Drops the events recorded so far, so the single event expected below belongs to this press.
    analytics->Clear();
    Button(BoosterType::RainArrow).OnButtonClicked();
    ASSERT_EQ(analytics->events().size(), 1u);
    EXPECT_EQ(analytics->events()[0].action, "track_booster");
    EXPECT_EQ(fired, std::vector<BoosterType>{BoosterType::RainArrow});
    EXPECT_EQ(store().GetBoosterValue(BoosterType::RainArrow), 1);
    EXPECT_EQ(Button(BoosterType::RainArrow).boosterText->text(), "1");

    // SetUp wires no process image to the buttons and no expectation follows, so the test asks
    // just that this call returns.
    panel->UpdateProcess(BoosterType::RainArrow, 0.5f);
}

TEST_F(BoosterPanelTest, ThePanelStartsClosedOpensAndClosesInHalfASecond) {
    EXPECT_FALSE(panel->IsOpen());
    EXPECT_EQ(Width(), 0.0f);
    EXPECT_EQ(ShopX(), 0.0f);

    panel->OnBoosterContainerClicked();
    EXPECT_TRUE(panel->IsOpen());
    Frames(15);
    EXPECT_GT(Width(), 0.0f);
    EXPECT_LT(Width(), game::BoosterContainer::kOpenWidth);
    panel->Open();  // already open: the running animation goes on
    // With the earlier 15 this makes 35 frames, past the 30 of a full opening. Had the extra Open
    // restarted the animation, 20 frames would leave it short of 700.
    Frames(20);
    EXPECT_FLOAT_EQ(Width(), 700.0f);
    EXPECT_FLOAT_EQ(panel->Container->sizeDelta().y, 100.0f);
    EXPECT_FLOAT_EQ(ShopX(), 700.0f);
    // The angle is read as it was set, so a full turn is -360 and not 0.
    EXPECT_FLOAT_EQ(Turn(), -360.0f);

    // Closing half way, then opening again: the new one starts from the rotator's zero.
    panel->OnBoosterContainerClicked();
    Frames(15);
    // The open flag changes as soon as closing begins, while the width is still above zero.
    EXPECT_FALSE(panel->IsOpen());
    const float halfWay = Width();
    EXPECT_GT(halfWay, 0.0f);
    panel->OnBoosterContainerClicked();
    // Read before another frame runs: the reopening itself must reset the rotator, or the leftover
    // angle of the broken-off closing would add to the new turn.
    EXPECT_EQ(Turn(), 0.0f);
    // One frame more than the half second, so rounding in the summed frame times cannot leave the
    // animation just short of its end.
    Frames(31);
    EXPECT_FLOAT_EQ(Width(), 700.0f);
    EXPECT_FLOAT_EQ(Turn(), -360.0f);
}

TEST_F(HudWidgetsTest, TheCoinsAndGemsCounterShowsThousandsAndCountsToAnAnimatedValue) {
    platform::RectTransform& root = Rect("GemBar", canvas->transform());
    auto* bar = root.gameObject().AddComponent<game::GemBar>();
    bar->coinsText = Rect("Coins", root.transform()).gameObject().AddComponent<platform::Text>();
    bar->gemsText = Rect("Gems", root.transform()).gameObject().AddComponent<platform::Text>();
    bar->SetCoins(1234567);
    EXPECT_EQ(bar->coinsText->text(), "1,234,567");
    bar->SetGems(5);
    bar->SetGemsAnimate(2005);
    // The animated setter must not jump: until a frame has run, the old value stays on show.
    EXPECT_EQ(bar->gemsText->text(), "5");
    // After 42 frames, or 0.7 s, the count must be under way but not finished; 60 more frames must
    // bring it to the target and the text back to its normal scale.
    Frames(12 + 30);
    const std::string halfWay = bar->gemsText->text();
    EXPECT_NE(halfWay, "5");
    EXPECT_NE(halfWay, "2,005");
    Frames(60);
    EXPECT_EQ(bar->gemsText->text(), "2,005");
    EXPECT_FLOAT_EQ(bar->gemsText->transform().localScale().x, 1.0f);
}

TEST_F(HudWidgetsTest, ScreenFittingFollowsTheSafeAreaAndTheScreensProportions) {
    platform::Screen::SetResolution(2000, 900);
    // The area starts 44 pixels from the left and ends 30 before the right edge. The menus move
    // inwards by 0.4 of that, 17.6 and -12, the right one with a negative sign.
    platform::Screen::SetSafeArea({44.0f, 0.0f, 2000.0f - 44.0f - 30.0f, 900.0f});
    GameObject* object = GameObject::Create("SafeArea", &canvas->transform());
    // The object stays inactive while its fields are filled, and the positions are expected right
    // after activation, without a frame.
    object->SetActive(false);
    object->AddComponent<platform::RectTransform>();
    auto* area = object->AddComponent<game::SafeArea>();
    area->leftMenuTop = &Rect("LeftTop", object->transform());
    area->rightMenuBottom = &Rect("RightBottom", object->transform());
    object->SetActive(true);
    EXPECT_FLOAT_EQ(area->leftMenuTop->anchoredPosition().x, 17.6f);
    EXPECT_FLOAT_EQ(area->rightMenuBottom->anchoredPosition().x, -12.0f);

    platform::Screen::SetSafeArea({0.0f, 0.0f, 2000.0f, 900.0f});
    engine.Frame(kFrame);
    EXPECT_FLOAT_EQ(area->leftMenuTop->anchoredPosition().x, 0.0f) << "a changed safe area is applied again";

    // The scale follows the proportions: 16:9 gives 1, 4:3 gives 0.7 and 3:2 lies between with
    // 0.9.
    for (auto [width, height, scale] : {std::tuple{1280, 720, 1.0f}, {1024, 768, 0.7f}, {1440, 960, 0.9f}}) {
        EXPECT_FLOAT_EQ(game::ScreenArea::MenuScale(width, height), scale) << width << " x " << height;
    }
    // At this size one unit is 1.2 pixels, so 360 pixels are 300 units and the second call must
    // undo the first.
    platform::Screen::SetResolution(1280, 720);
    EXPECT_FLOAT_EQ(game::ScreenUtils::ConvertPixelsToUnit(360.0f), 300.0f);
    EXPECT_FLOAT_EQ(game::ScreenUtils::ConvertUnitToPixels(300.0f), 360.0f);
    EXPECT_FLOAT_EQ(game::ScreenUtils::ConvertPixelsToDp(100.0f), 100.0f) << "unknown dpi";
    // A dp is a pixel at 160 dpi, so at 320 dpi 100 pixels are 50 dp. The check for an unknown dpi
    // has to come before this line.
    platform::Screen::SetDpi(320.0f);
    EXPECT_FLOAT_EQ(game::ScreenUtils::ConvertPixelsToDp(100.0f), 50.0f);
}

// The levels stand on both sides of the changes: no picture up to 2, one for 3 alone, one that 4
// and 9 share, and a new one at 10.
TEST(BoosterBackgroundTest, ThePictureGrowsWithTheLastLevel) {
    for (auto [level, picture] : {std::pair{1, ""}, {2, ""}, {3, "Textures/Dialog/Booster/booster_bg_level3"},
                                  {4, "Textures/Dialog/Booster/booster_bg_level4"},
                                  {9, "Textures/Dialog/Booster/booster_bg_level4"},
                                  {10, "Textures/Dialog/Booster/booster_bg_level10"}}) {
        EXPECT_EQ(game::BoosterBackground::PictureFor(level), picture) << "level " << level;
    }
}

}  // namespace
