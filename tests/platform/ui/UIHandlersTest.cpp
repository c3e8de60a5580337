/*
 * Tests how the onClick names in templates are bound to handlers on controller components, both by
 * inspecting a template and by clicking the buttons of an instance. The fixture registers two
 * controllers with one handler each and writes a dialog template that mixes working, misspelled,
 * unbound and nested buttons. The controllers only record their calls, so a test can see which one
 * a click reached. Handler registrations live in a shared instance, so they are made anew for each
 * test and cleared afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Instantiate.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIHandlers.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class PanelController final : public Component {
public:
    void Resume() { heard.emplace_back("Resume"); }
    std::vector<std::string> heard;
};

class ShopController final : public Component {
public:
    void Buy() { ++bought; }
    int bought = 0;
};

class UIHandlersTest : public PresentationTest {
protected:
    // The base setup runs first, before assets are written. Both controller types are registered
    // before any test loads the template that names them.
    void SetUp() override {
        PresentationTest::SetUp();
        ComponentRegistry::Instance().Register<PanelController>("PanelController");
        ComponentRegistry::Instance().Register<ShopController>("ShopController");
        // Shows both ways to give a handler: a member function here, and below a callable that
        // receives the controller.
        UIHandlers::Instance().Register<PanelController>("PanelController").Handler("Resume", &PanelController::Resume);
        UIHandlers::Instance().Register<ShopController>("ShopController").Handler("Buy", [](ShopController& shop) {
            shop.Buy();
        });
        // A close button kept as a template of its own, bound by whatever controller holds it.
        WriteAsset("Prefabs/Widgets/Close.json",
                   R"({"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "Button", "onClick": "Resume"}]})");
        // Each button stands for one case: "Resme" matches no handler, Plain names none, and Back
        // asks for Resume beneath a ShopController, which doesn't have it. Close comes from its
        // own template and finds its controller only through this dialog.
        WriteAsset("Prefabs/Dialog/Pause.json", R"({
            "components": [{"type": "RectTransform"}, {"type": "PanelController"}],
            "children": [
                {"name": "Panel", "children": [
                    {"name": "Resume", "components": [{"type": "Button", "onClick": "Resume"}]},
                    {"name": "Typo", "components": [{"type": "Button", "onClick": "Resme"}]},
                    {"name": "Plain", "components": [{"type": "Button"}]},
                    {"name": "Shop", "components": [{"type": "ShopController"}], "children": [
                        {"name": "Buy", "components": [{"type": "Button", "onClick": "Buy"}]},
                        {"name": "Back", "components": [{"type": "Button", "onClick": "Resume"}]}]}]},
                {"prefab": "Prefabs/Widgets/Close", "name": "Close"}]})");
    }
    void TearDown() override {
        // Cleared before the base teardown, so no handler stays registered for the next test.
        UIHandlers::Instance().Clear();
        PresentationTest::TearDown();
    }
};

TEST_F(UIHandlersTest, TheCheckListsEveryBindingAndWhetherItResolves) {
    struct Expected {
        const char* button;
        const char* handler;
        const char* controller;
        bool resolved;
    };
    // The nearest controller above a button decides. Back belongs to ShopController and stays
    // unresolved, although PanelController further up does have Resume. Plain is absent because it
    // has no binding, which leaves five entries for six buttons, in template order.
    const std::vector<Expected> expected{{"Panel/Resume", "Resume", "PanelController", true},
                                         {"Panel/Typo", "Resme", "PanelController", false},
                                         {"Panel/Shop/Buy", "Buy", "ShopController", true},
                                         {"Panel/Shop/Back", "Resume", "ShopController", false},
                                         {"Close", "Resume", "PanelController", true}};
    const auto bindings = UIHandlers::Instance().Bindings(engine.resources(), "Prefabs/Dialog/Pause");
    // Must stop the test on a mismatch, since the loop indexes both lists by the same position.
    ASSERT_EQ(bindings.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(bindings[i].templatePath, "Prefabs/Dialog/Pause");
        EXPECT_EQ(bindings[i].buttonPath, expected[i].button);
        EXPECT_EQ(bindings[i].handler, expected[i].handler) << expected[i].button;
        EXPECT_EQ(bindings[i].controller, expected[i].controller) << expected[i].button;
        EXPECT_EQ(bindings[i].resolved, expected[i].resolved) << expected[i].button;
    }
    const auto broken = UIHandlers::Instance().UnresolvedBindings(engine.resources(), "Prefabs/Dialog/Pause");
    // The two are Typo and Back; the first is the misspelled name.
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_EQ(broken[0].buttonPath, "Panel/Typo");

    const auto alone = UIHandlers::Instance().UnresolvedBindings(engine.resources(), "Prefabs/Widgets/Close");
    ASSERT_EQ(alone.size(), 1u) << "on its own the close button has no controller";
    // An empty controller name marks a button with no controller above it, as opposed to one whose
    // controller lacks the handler.
    EXPECT_EQ(alone[0].controller, "");
}

TEST_F(UIHandlersTest, ButtonsOfAnInstanceCallTheirControllersHandlers) {
    // Capturing has to start before the dialog is created, because a broken binding is reported
    // while the buttons wake, not when they are clicked.
    ScopedLogCapture log;
    GameObject* dialog = Instantiate(engine.resources().LoadTemplate("Prefabs/Dialog/Pause"));
    ASSERT_NE(dialog, nullptr);
    auto* panel = dialog->GetComponent<PanelController>();
    auto* shop = dialog->GetComponentInChildren<ShopController>();
    // Resume and Close both reach the panel, which accounts for the two entries expected below,
    // and Buy reaches the shop. Clicking Typo and Plain must do nothing.
    for (const char* path : {"Panel/Resume", "Close", "Panel/Shop/Buy", "Panel/Typo", "Panel/Plain"}) {
        Transform* button = dialog->transform().Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject().GetComponent<Button>()->Click();
    }
    EXPECT_EQ(panel->heard, (std::vector<std::string>{"Resume", "Resume"}));
    EXPECT_EQ(shop->bought, 1);
    int reports = 0;
    for (const auto& line : log.sink().texts("error")) {
        // Counting only lines with the misspelled name leaves out other errors, such as one about
        // Back.
        if (line.find("Resme") != std::string::npos) ++reports;
    }
    // Typo was clicked as well, so a count of one also shows that the click adds no second report.
    EXPECT_EQ(reports, 1) << "a broken binding is reported when the button wakes";

}

}  // namespace
