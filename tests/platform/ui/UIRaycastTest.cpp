/*
 * Checks which object a press at a pixel position reaches, on canvases and buttons built in code.
 * Each button's listener appends its name to `pressed`, so a test clicks through UIRaycast and
 * then compares that list with the buttons it expects to have run. The cases go from overlap and
 * canvas order, through graphics that let a press pass, to clipping by a mask.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIRaycast.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class UIRaycastTest : public PresentationTest {
protected:
    Canvas& MakeCanvas(const char* name, int order) {
        GameObject* object = GameObject::Create(name);
        object->AddComponent<RectTransform>();
        auto* canvas = object->AddComponent<Canvas>();
        canvas->SetSortingOrder(order);
        return *canvas;
    }

    // A 200 x 100 button centred at `centre` (pixels on the reference screen).
    Button& MakeButton(const char* name, Canvas& canvas, Vector2 centre) {
        GameObject* object = GameObject::Create(name, &canvas.transform());
        auto* rect = object->AddComponent<RectTransform>();
        // With both anchors on the parent's corner, the position counts from that corner and the
        // size delta is the whole size: centre {300, 300} covers x 200 to 400 and y 250 to 350.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({0, 0});
        rect->SetAnchoredPosition(centre);
        rect->SetSizeDelta({200, 100});
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        // The listener keeps `this` and the bare `name` pointer, so the name must live as long as
        // the button can be clicked; the tests pass string literals.
        button->onClick.AddListener([this, name] { pressed.emplace_back(name); });
        return *button;
    }

    std::vector<std::string> pressed;
};

TEST_F(UIRaycastTest, ThePressGoesToTheTopmostButtonUnderIt) {
    Canvas& hud = MakeCanvas("Hud", 0);
    MakeButton("Back", hud, {300, 300});
    MakeButton("Front", hud, {350, 300});  // drawn later, so over Back where they overlap

    // x 220 lies in Back alone, as Front starts at 250. x 380 lies in both, so the later sibling
    // takes it, and the third point lies in neither.
    EXPECT_TRUE(UIRaycast::Click({220, 300}));
    EXPECT_TRUE(UIRaycast::Click({380, 300}));
    EXPECT_FALSE(UIRaycast::Click({900, 600}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Back", "Front"}));
    EXPECT_EQ(UIRaycast::Raycast({320, 300}), &hud.transform().Find("Front")->gameObject());

    // A dialog canvas sorted above the HUD wins even though it came first.
    pressed.clear();
    Canvas& dialogs = MakeCanvas("Dialogs", 5);
    MakeButton("Ok", dialogs, {300, 300});
    EXPECT_TRUE(UIRaycast::Click({300, 300}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Ok"}));
}

TEST_F(UIRaycastTest, WhatDoesNotTakePressesLetsThemThrough) {
    Canvas& hud = MakeCanvas("Hud", 0);
    MakeButton("Under", hud, {300, 300});
    Button& over = MakeButton("Over", hud, {300, 300});

    // Over covers Under exactly. Each way of letting a press through is undone before the next is
    // tried, so each click tests one cause.
    over.gameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_TRUE(UIRaycast::Click({300, 300}));
    over.gameObject().GetComponent<CanvasGroup>()->SetBlocksRaycasts(true);
    over.gameObject().GetComponent<Image>()->SetRaycastTarget(false);
    EXPECT_TRUE(UIRaycast::Click({300, 300}));
    over.gameObject().GetComponent<Image>()->SetRaycastTarget(true);
    over.gameObject().GetComponent<Image>()->SetEnabled(false);
    EXPECT_TRUE(UIRaycast::Click({300, 300}));
    EXPECT_EQ(pressed, (std::vector<std::string>{"Under", "Under", "Under"}));

    // A button that cannot be used still takes the press.
    over.gameObject().GetComponent<Image>()->SetEnabled(true);
    over.SetInteractable(false);
    EXPECT_FALSE(UIRaycast::Click({300, 300}));
    EXPECT_EQ(pressed.size(), 3u);
}

}  // namespace

namespace {

TEST_F(UIRaycastTest, PressesOutsideAMaskDoNotReachWhatItClips) {
    Canvas& canvas = MakeCanvas("Canvas", 0);
    GameObject* panel = GameObject::Create("Panel", &canvas.transform());
    auto* rect = panel->AddComponent<RectTransform>();
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({0, 0});
    rect->SetPivot({0, 0});
    rect->SetAnchoredPosition({100, 100});
    rect->SetSizeDelta({150, 100});  // [100, 250) x [100, 200)
    panel->AddComponent<RectMask>();
    Button& outside = MakeButton("Outside", canvas, {0, 0});
    // The position is set after the move because it counts from the new parent's corner: {200,
    // 150} inside a panel at {100, 100} puts the centre at {300, 250}.
    outside.transform().SetParent(&panel->transform(), false);
    outside.GetComponent<RectTransform>()->SetAnchoredPosition({200, 150});  // [200, 400) x [200, 300)
    Button& across = MakeButton("Across", canvas, {0, 0});
    across.transform().SetParent(&panel->transform(), false);
    across.GetComponent<RectTransform>()->SetAnchoredPosition({100, 50});  // [100, 300) x [100, 200)

    // The first point is inside Outside and the second inside Across, but both lie right of the
    // mask's edge at 250. The third is inside both Across and the mask.
    EXPECT_FALSE(UIRaycast::Click({350, 250}));
    EXPECT_FALSE(UIRaycast::Click({270, 150}));
    EXPECT_TRUE(UIRaycast::Click({150, 120}));
    EXPECT_EQ(pressed, std::vector<std::string>{"Across"});

    rect->SetSizeDelta({0, 100});
    EXPECT_EQ(UIRaycast::Raycast({100, 120}), nullptr) << "a mask of no width takes in nothing";
    panel->GetComponent<RectMask>()->SetEnabled(false);
    EXPECT_TRUE(UIRaycast::Click({350, 250}));
    EXPECT_EQ(pressed.back(), "Outside");
}

}  // namespace
