/*
 * Checks the state rules of Image, Button, CanvasGroup and Screen without drawing or pressing on
 * the screen. Button::Click is called directly and reports whether the button was usable;
 * usability and raycast blocking also depend on the objects above in the hierarchy. Screen is
 * static state that one test sets step by step, so the order of its calls matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Screen.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

TEST_F(PresentationTest, ImageFillAmountStaysBetweenEmptyAndFull) {
    auto* image = GameObject::Create("Progress")->AddComponent<Image>();
    struct Case {
        float given;
        float kept;
    };
    // Finite values are clamped to 0..1, but infinity is not taken for "more than full": like NaN
    // it becomes 0.
    for (const Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.0f, 0.0f}, Case{1.0f, 1.0f},
                         Case{NAN, 0.0f}, Case{INFINITY, 0.0f}}) {
        image->SetFillAmount(c.given);
        EXPECT_EQ(image->fillAmount(), c.kept) << c.given;
    }
    EXPECT_THROW(image->SetFillOrigin(4), std::invalid_argument);
}

class ButtonTest : public PresentationTest {
protected:
    // The base SetUp runs first. Two listeners are added here, so tests that add more expect
    // "first" and "second" ahead of their own.
    void SetUp() override {
        PresentationTest::SetUp();
        panel = GameObject::Create("Panel");
        button = GameObject::Create("Play", &panel->transform())->AddComponent<Button>();
        button->onClick.AddListener([this] { clicks.push_back("first"); });
        button->onClick.AddListener([this] { clicks.push_back("second"); });
    }
    GameObject* panel = nullptr;
    Button* button = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(ButtonTest, AClickRunsTheListenersInOrder) {
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second"}));
}

TEST_F(PresentationTest, AButtonThatCannotBeUsedIgnoresClicks) {
    struct Case {
        const char* label;
        std::function<void(GameObject& panel, Button& button)> block;
    };
    // Each entry makes the button unusable in one way, two through the button itself and two
    // through its parent.
    const std::vector<Case> cases{
        {"not interactable", [](GameObject&, Button& b) { b.SetInteractable(false); }},
        {"disabled", [](GameObject&, Button& b) { b.SetEnabled(false); }},
        {"inactive parent", [](GameObject& p, Button&) { p.SetActive(false); }},
        {"group above not interactable", [](GameObject& p, Button&) { p.AddComponent<CanvasGroup>()->SetInteractable(false); }},
    };
    int clicks = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // A new panel and button per case, since the blocks are never undone. The click counter is
        // shared, so the zero at the end covers all cases.
        GameObject* panel = GameObject::Create("Panel");
        auto* button = GameObject::Create("Play", &panel->transform())->AddComponent<Button>();
        button->onClick.AddListener([&clicks] { ++clicks; });
        c.block(*panel, *button);
        EXPECT_FALSE(button->IsInteractable());
        EXPECT_FALSE(button->Click());
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(ButtonTest, ListenersChangedDuringAClickApplyFromTheNextOne) {
    // Declared before AddListener because the listener has to capture the id by reference: its
    // value is known only once AddListener has returned.
    ButtonClickedEvent::ListenerId third = 0;
    third = button->onClick.AddListener([&] {
        clicks.push_back("third");
        button->onClick.RemoveListener(third);
        button->onClick.AddListener([&] { clicks.push_back("late"); });
    });
    // The listener removes itself and adds another while the click is still running. That click
    // still calls the listeners it started with, so "late" is first heard on the second click,
    // where "third" is gone.
    button->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "third"}));
    clicks.clear();
    button->Click();
    EXPECT_EQ(clicks, (std::vector<std::string>{"first", "second", "late"}));
    button->onClick.RemoveAllListeners();
    EXPECT_TRUE(button->Click());  // usable, just with nobody listening
}

TEST_F(PresentationTest, CanvasGroupsNestUnlessOneIgnoresItsParents) {
    GameObject* dialog = GameObject::Create("Dialog");
    GameObject* panel = GameObject::Create("Panel", &dialog->transform());
    GameObject* label = GameObject::Create("Label", &panel->transform());
    auto* outer = dialog->AddComponent<CanvasGroup>();
    auto* inner = panel->AddComponent<CanvasGroup>();
    outer->SetAlpha(0.5f);
    inner->SetAlpha(0.5f);
    outer->SetBlocksRaycasts(false);
    // Nested groups multiply their alpha, 0.5 x 0.5 = 0.25, and one group that does not block
    // raycasts is enough to let them through.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), 0.25f);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*label));

    inner->SetIgnoreParentGroups(true);
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), 0.5f);
    EXPECT_TRUE(CanvasGroup::AllowsRaycasts(*label));

    inner->SetEnabled(false);  // a disabled group counts for nothing, nor stops the ones above
    // The alpha is 0.5 again, but now it comes from the outer group. The raycast check tells the
    // two apart, as only the outer group turned blocking off.
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(*label), 0.5f);
    EXPECT_FALSE(CanvasGroup::AllowsRaycasts(*label));
    // Alpha is clamped to 1, not refused with an exception.
    outer->SetAlpha(2.0f);
    EXPECT_FLOAT_EQ(outer->alpha(), 1.0f);
}

TEST_F(PresentationTest, TheScreenRefusesImpossibleValues) {
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
    Screen::SetSafeArea({44, 0, 1192, 720});
    EXPECT_EQ(Screen::safeArea(), (Rect{44, 0, 1192, 720}));
    // 100 + 1200 reaches x 1300, beyond the width of 1280; the area accepted above ends at 44 +
    // 1192 = 1236.
    EXPECT_THROW(Screen::SetSafeArea({100, 0, 1200, 720}), std::invalid_argument);
    EXPECT_THROW(Screen::SetResolution(0, 720), std::invalid_argument);
    EXPECT_THROW(Screen::SetDpi(-1), std::invalid_argument);
    Screen::SetResolution(2000, 1000);
    // A new resolution drops the safe area set earlier and starts again with the whole screen.
    EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 2000, 1000}));
}

}  // namespace
