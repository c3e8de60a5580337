/*
 * Builds objects from JSON templates held in the test source and checks that the fields reach the
 * components, and that a bad field gives a helpful error. The fixture first writes an animator
 * controller and two pictures into the temporary assets folder, since some components look at
 * those while loading. Two tests load valid templates, one for world objects and one for screen
 * UI. The parameterized test puts one faulty component at a time into a small template, then
 * checks the error's text and that nothing is left behind in the scene.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PresentationTestSupport.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Prefab.h"
#include "platform/resources/TemplateError.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using platform::testing::PresentationTest;

namespace {

class PresentationTemplateTest : public PresentationTest {
protected:
    void SetUp() override {
        // This points the resources at the temporary folder and registers the component types,
        // without which no template below could name them.
        PresentationTest::SetUp();
        WriteAsset("Animators/Sword.json", R"({"states": {
            "Idle": {"frames": ["Textures/Units/Sword/idle_0", "Textures/Units/Sword/idle_1"], "fps": 6},
            "Walk": {"frames": ["Textures/Units/Sword/walk_0"]} }, "default": "Idle"})");
        // The plain picture and its Level1 variant differ in width on purpose. At 50 pixels per
        // unit the plain one would be 3 units wide and the variant 4, so the size shows which of
        // them was measured.
        WritePicture("Textures/Units/Sword/idle_0", 150, 200);
        WritePicture("Textures/Units/Sword/Level1/idle_0", 200, 200);
    }

    // The path is only the name the template goes by in error messages. Nothing is written there,
    // as the text itself is passed in.
    GameObject* Build(const std::string& text) { return Instantiate(*Prefab::Parse(text, "Prefabs/Test/Presentation.json")); }
};

TEST_F(PresentationTemplateTest, EveryComponentLoadsWithItsFields) {
    GameObject* unit = Build(R"({
        "name": "Sword",
        "components": [ {"type": "TrailRenderer", "time": 0.4, "emitting": false, "minVertexDistance": 0.2,
                         "startWidth": 0.3, "endWidth": 0.05, "startColor": [1, 0.5, 0], "endColor": [1, 1, 1, 0],
                         "sortingOrder": 4},
                        {"type": "ParticleSystem", "effect": "Dust", "duration": 2, "loop": true, "startLifetime": 0.5,
                         "playOnAwake": true, "prewarm": true} ],
        "children": [
            {"name": "Body", "children": [ {"name": "Sprite", "components": [
                {"type": "SpriteRenderer", "color": [1, 1, 1, 0.5], "flipX": true, "pivot": [0.5, 0],
                 "sortingOrder": 3, "pixelsPerUnit": 50, "skin": "Level1"},
                {"type": "Animator", "controller": "Animators/Sword", "speed": 1.5} ]} ]},
            {"name": "Gold", "components": [ {"type": "TextMesh", "text": "+10", "fontSize": 30, "characterSize": 0.2,
                                             "color": [1, 0.9, 0], "anchor": "LowerCenter", "sortingOrder": 9} ]},
            {"name": "Camera", "components": [ {"type": "Camera", "orthographicSize": 4.5, "backgroundColor": [0, 0, 0]} ]},
            {"name": "Hills", "components": [ {"type": "ParallaxLayer", "factor": 0.55} ]} ] })");

    // Find takes a path of child names separated by slashes, starting below the object it is
    // called on.
    auto* sprite = unit->transform().Find("Body/Sprite")->GetComponent<SpriteRenderer>();
    auto* animator = unit->transform().Find("Body/Sprite")->GetComponent<Animator>();
    // Both pointers are used right away, so the test has to stop here if either component is
    // missing.
    ASSERT_TRUE(sprite && animator);
    // No state is given in the template, so this comes from the controller's "default" entry.
    EXPECT_EQ(animator->currentState(), "Idle");
    EXPECT_FLOAT_EQ(animator->speed(), 1.5f);
    EXPECT_EQ(sprite->sprite(), "Textures/Units/Sword/idle_0");  // the animator's first frame
    EXPECT_EQ(sprite->skin(), "Level1");
    // The sprite keeps its plain name while the picture is the one actually looked up: the skin is
    // inserted as a folder before the last part of the path.
    EXPECT_EQ(sprite->picture(), "Textures/Units/Sword/Level1/idle_0");
    EXPECT_EQ(sprite->size(), (Vector2{4, 4}));  // the skin's 200 x 200 pixels at 50 per unit
    EXPECT_EQ(sprite->color(), (Color{1, 1, 1, 0.5f}));
    EXPECT_TRUE(sprite->flipX());
    EXPECT_EQ(sprite->pivot(), (Vector2{0.5f, 0}));
    EXPECT_EQ(sprite->sortingOrder(), 3);

    auto* trail = unit->GetComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(trail->time(), 0.4f);
    EXPECT_FALSE(trail->emitting());
    EXPECT_FLOAT_EQ(trail->minVertexDistance(), 0.2f);
    // The template gives three numbers here, and the missing alpha becomes 1. The end colour gives
    // all four and keeps its alpha of 0.
    EXPECT_EQ(trail->startColor(), (Color{1, 0.5f, 0, 1}));
    EXPECT_EQ(trail->endColor(), (Color{1, 1, 1, 0}));
    EXPECT_EQ(trail->sortingOrder(), 4);

    auto* effect = unit->GetComponent<ParticleSystem>();
    EXPECT_EQ(effect->effect(), "Dust");
    EXPECT_FLOAT_EQ(effect->duration(), 2);
    EXPECT_TRUE(effect->loop());
    EXPECT_TRUE(effect->prewarm());
    // No frame has been run, so being instantiated is enough to start an effect that has
    // playOnAwake.
    EXPECT_TRUE(effect->isPlaying());  // played on enable

    auto* gold = unit->transform().Find("Gold")->GetComponent<TextMesh>();
    EXPECT_EQ(gold->text(), "+10");
    EXPECT_EQ(gold->fontSize(), 30);
    EXPECT_FLOAT_EQ(gold->characterSize(), 0.2f);
    EXPECT_EQ(gold->anchor(), TextAnchor::LowerCenter);

    auto* camera = unit->transform().Find("Camera")->GetComponent<Camera>();
    EXPECT_FLOAT_EQ(camera->orthographicSize(), 4.5f);
    EXPECT_EQ(camera->backgroundColor(), Color::black());
    // The fixture makes no camera of its own, so the one just loaded is the first enabled camera.
    EXPECT_EQ(Camera::main(), camera);

    EXPECT_FLOAT_EQ(unit->transform().Find("Hills")->GetComponent<ParallaxLayer>()->factor(), 0.55f);
}

TEST_F(PresentationTemplateTest, ScreenUiLoadsWithItsFields) {
    GameObject* hud = Build(R"({
        "name": "Hud",
        "components": [ {"type": "Canvas", "referenceResolution": [800, 600], "matchWidthOrHeight": 1, "sortingOrder": 2},
                        {"type": "RectTransform"}, {"type": "CanvasGroup", "alpha": 0.5, "interactable": false,
                         "blocksRaycasts": false, "ignoreParentGroups": true} ],
        "children": [
            {"name": "Create", "components": [
                {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [20, 30], "sizeDelta": [120, 60]},
                {"type": "Image", "sprite": "Textures/UI/create", "color": [0, 1, 0, 1], "imageType": "Filled",
                 "fillMethod": "Radial", "fillAmount": 0.75, "fillOrigin": 2, "fillClockwise": false,
                 "preserveAspect": true, "raycastTarget": false, "enabled": false},
                {"type": "Button", "interactable": false} ]},
            {"name": "Cost", "components": [
                {"type": "RectTransform"},
                {"type": "Text", "text": "150", "fontSize": 28, "color": [1, 1, 1], "alignment": "MiddleRight",
                 "font": "Fonts/Numbers", "raycastTarget": false} ]},
            {"name": "Background", "components": [
                {"type": "RectTransform"}, {"type": "RatioFitter", "aspectMode": "EnvelopeParent", "aspectRatio": 2} ]} ] })");

    auto* canvas = hud->GetComponent<Canvas>();
    EXPECT_EQ(canvas->referenceResolution(), (Vector2{800, 600}));
    // Matching on height gives 1.2. Matching on width would give 1280 / 800 = 1.6, so the value
    // shows which side was used.
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 720.0f / 600.0f);  // matched on height
    EXPECT_EQ(canvas->sortingOrder(), 2);
    auto* group = hud->GetComponent<CanvasGroup>();
    EXPECT_FLOAT_EQ(group->alpha(), 0.5f);
    EXPECT_FALSE(group->interactable());
    EXPECT_FALSE(group->blocksRaycasts());
    EXPECT_TRUE(group->ignoreParentGroups());

    GameObject& create = hud->transform().Find("Create")->gameObject();
    auto* rect = create.GetComponent<RectTransform>();
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{20, 30}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{120, 60}));
    // Anchors and pivot all sit at the lower left, so the anchored position is simply the offset
    // from the canvas corner: 20 reference units times 1.2 are 24 screen pixels.
    EXPECT_NEAR(rect->worldRect().x, 20 * 1.2f, 1e-3);
    auto* image = create.GetComponent<Image>();
    // No such picture was written to the assets folder, so an image must load with its name even
    // when the file is absent. The same goes for the font of the text below.
    EXPECT_EQ(image->sprite(), "Textures/UI/create");
    EXPECT_EQ(image->type(), ImageType::Filled);
    EXPECT_EQ(image->fillMethod(), FillMethod::Radial);
    EXPECT_FLOAT_EQ(image->fillAmount(), 0.75f);
    EXPECT_EQ(image->fillOrigin(), 2);
    EXPECT_FALSE(image->fillClockwise());
    EXPECT_TRUE(image->preserveAspect());
    EXPECT_FALSE(image->raycastTarget());
    // The enabled field belongs to the component itself; the object carrying it stays reachable
    // and its other components can still be read.
    EXPECT_FALSE(image->enabled());
    EXPECT_FALSE(create.GetComponent<Button>()->interactable());

    auto* cost = hud->transform().Find("Cost")->GetComponent<Text>();
    EXPECT_EQ(cost->text(), "150");
    EXPECT_EQ(cost->fontSize(), 28);
    EXPECT_EQ(cost->alignment(), TextAnchor::MiddleRight);
    EXPECT_EQ(cost->font(), "Fonts/Numbers");

    auto* fitter = hud->transform().Find("Background")->GetComponent<RatioFitter>();
    // The template names the mode as a string, which must be turned into the matching enum value.
    EXPECT_EQ(fitter->aspectMode(), RatioFitMode::EnvelopeParent);
    EXPECT_FLOAT_EQ(fitter->aspectRatio(), 2);
}

// One faulty template and what its error has to say.
struct BadField {
    // Printed with the test's parameter and in the failure text, so it should tell the cases
    // apart.
    const char* label;
    // The JSON of a single component, complete with its braces, because it is pasted into a
    // components array.
    const char* component;
    // Every one of these has to occur somewhere in the message; their order does not matter.
    std::vector<std::string> mentions;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// BadField. Without it a parameter would be shown as raw bytes.
void PrintTo(const BadField& c, std::ostream* os) { *os << c.label; }

// Deriving from the other fixture gives each case the same assets and Build, while
// WithParamInterface supplies GetParam.
class BadPresentationField : public PresentationTemplateTest, public ::testing::WithParamInterface<BadField> {};

TEST_P(BadPresentationField, NamesTheFileAndTheField) {
    const BadField& c = GetParam();
    // Written for every case, though only the broken controller case refers to it. The JSON is
    // well formed, but a state without frames is not accepted.
    WriteAsset("Animators/Broken.json", R"({"states": {"Idle": {"frames": []}}})");
    try {
        // The first piece is wrapped in std::string because two plain character pointers cannot be
        // added. The faulty component sits on a child, so the error arises after the template's
        // root has been described.
        Build(std::string(R"({"children": [ {"name": "Part", "components": [ )") + c.component + "]} ]}");
        FAIL() << "no error for " << c.label;
    } catch (const TemplateError& e) {
        const std::string message = e.what();
        // The template's own path is required even when the fault lies in another file it refers
        // to, as with the broken controller.
        EXPECT_NE(message.find("Prefabs/Test/Presentation.json"), std::string::npos) << message;
        for (const auto& part : c.mentions) EXPECT_NE(message.find(part), std::string::npos) << part << " in: " << message;
    }
    // The fixture creates no objects, so any root found here would be a remnant of the failed
    // build. Instantiation must therefore be all or nothing.
    EXPECT_TRUE(engine.activeScene().roots().empty());
}

// Covers absent and broken references, wrong JSON types, numbers out of range, and unknown names.
// Each message must contain the component and field as "Type.field". Some cases ask for more: a
// wrong draw mode must list the accepted ones, an unknown field must bring up a valid one such as
// anchorMin, and a broken controller must also name its own file and the place within it,
// "states.Idle.frames". A new case needs only another row here.
INSTANTIATE_TEST_SUITE_P(
    Fields, BadPresentationField,
    ::testing::Values(
        BadField{"missing controller", R"({"type": "Animator", "controller": "Animators/Nobody"})",
                 {"Animator.controller", "Animators/Nobody"}},
        BadField{"broken controller", R"({"type": "Animator", "controller": "Animators/Broken"})",
                 {"Animator.controller", "Animators/Broken.json", "states.Idle.frames"}},
        BadField{"controller given a number", R"({"type": "Animator", "controller": 3})", {"Animator.controller"}},
        BadField{"negative speed", R"({"type": "Animator", "speed": -1})", {"Animator.speed"}},
        BadField{"unknown draw mode", R"({"type": "SpriteRenderer", "drawMode": "Stretched"})",
                 {"SpriteRenderer.drawMode", "Simple, Sliced, Tiled"}},
        BadField{"zero font size", R"({"type": "Text", "fontSize": 0})", {"Text.fontSize"}},
        BadField{"fill origin out of range", R"({"type": "Image", "fillOrigin": 7})", {"Image.fillOrigin"}},
        BadField{"unknown fill method", R"({"type": "Image", "fillMethod": "Diagonal"})", {"Image.fillMethod"}},
        BadField{"unknown alignment", R"({"type": "TextMesh", "anchor": "Middle"})", {"TextMesh.anchor"}},
        BadField{"zero duration", R"({"type": "ParticleSystem", "duration": 0})", {"ParticleSystem.duration"}},
        BadField{"parallax factor given a name", R"({"type": "ParallaxLayer", "factor": "far"})", {"ParallaxLayer.factor"}},
        BadField{"zero reference", R"({"type": "Canvas", "referenceResolution": [0, 720]})", {"Canvas.referenceResolution"}},
        BadField{"unknown field", R"({"type": "RectTransform", "position": [1, 2]})", {"RectTransform.position", "anchorMin"}}));

}  // namespace
