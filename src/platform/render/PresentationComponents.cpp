/*
 * Builds the table through which a template's class names and field names reach the drawing and UI
 * components. The one public function takes the shared ComponentRegistry and hands it to two
 * helpers, one for world components and one for screen UI, which each run a chain of Register,
 * Field, Enum and Custom calls per class. The quoted strings are the template format: renaming one
 * breaks the templates that use it, while a C++ setter can be renamed freely. Where a field is
 * bound to a setter, that setter's range check guards template values as well.
 */
#include "platform/render/PresentationComponents.h"

#include <string_view>

#include "platform/input/CameraPanner.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/AnimatorError.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraFollower.h"
#include "platform/render/ParallaxLayer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RatioFitter.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform {

namespace {

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. TextMesh's "anchor" and Text's "alignment" both take it, which keeps the accepted
// spellings the same for world and screen text; a new anchor needs adding here once.
const EnumNames<TextAnchor>& AnchorNames() {
    static const EnumNames<TextAnchor> names{
        {"UpperLeft", TextAnchor::UpperLeft},     {"UpperCenter", TextAnchor::UpperCenter},
        {"UpperRight", TextAnchor::UpperRight},   {"MiddleLeft", TextAnchor::MiddleLeft},
        {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
        {"LowerLeft", TextAnchor::LowerLeft},     {"LowerCenter", TextAnchor::LowerCenter},
        {"LowerRight", TextAnchor::LowerRight}};
    return names;
}

// Turns the template's value into a loaded controller before it reaches the animator. A JSON null
// is a valid value and takes the controller away; otherwise the value is read as a path such as
// "Animators/Sword". AnimatorController::Load needs a running engine, so reading this field does
// too.
void ReadController(Animator& animator, const JsonValue& value, const FieldContext& ctx) {
    if (value.raw().IsNull()) {
        animator.SetRuntimeController(nullptr);
        return;
    }
    const std::string_view path = TextOf(value, ctx, "an animator controller path");
    // A missing file comes out of Load as a ResourceError and a malformed one as an AnimatorError.
    // Both are handed to ctx.Fail with their message kept, so the failure is reported for the
    // field being read. Other exception types pass through unchanged.
    try {
        animator.SetRuntimeController(AnimatorController::Load(path));
    } catch (const ResourceError& e) {
        ctx.Fail(e.what());
    } catch (const AnimatorError& e) {
        ctx.Fail(e.what());
    }
}

void RegisterWorldComponents(ComponentRegistry& registry) {
    // "controller" goes through Custom because the template holds a path, while
    // SetRuntimeController takes the loaded object; a plain Field has no place for the load and
    // its two kinds of error.
    registry.Register<Animator>("Animator")
        .Custom("controller", ReadController)
        .Field("speed", &Animator::SetSpeed)
        .Field("useUnscaledTime", &Animator::SetUseUnscaledTime);
    // The draw mode is written by name, not by number, so reordering SpriteDrawMode does not
    // change what existing templates mean. A new mode cannot be chosen from a template until its
    // name is added to this list.
    registry.Register<SpriteRenderer>("SpriteRenderer")
        .Field("enabled", &SpriteRenderer::SetEnabled)
        .Field("sprite", &SpriteRenderer::SetSprite)
        .Field("skin", &SpriteRenderer::SetSkin)
        .Field("color", &SpriteRenderer::SetColor)
        .Field("flipX", &SpriteRenderer::SetFlipX)
        .Field("flipY", &SpriteRenderer::SetFlipY)
        .Field("pivot", &SpriteRenderer::SetPivot)
        .Field("sortingOrder", &SpriteRenderer::SetSortingOrder)
        .Field("pixelsPerUnit", &SpriteRenderer::SetPixelsPerUnit)
        .Enum("drawMode", &SpriteRenderer::SetDrawMode,
              {{"Simple", SpriteDrawMode::Simple}, {"Sliced", SpriteDrawMode::Sliced}, {"Tiled", SpriteDrawMode::Tiled}})
        .Field("size", &SpriteRenderer::SetSize);
    // SetDuration throws for 0 and SetStartLifetime accepts it: an effect must have a cycle, but
    // its particles may vanish at once. "prewarm" matters only together with "loop", and
    // "playOnAwake" is off unless a template turns it on.
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("effect", &ParticleSystem::SetEffect)
        .Field("duration", &ParticleSystem::SetDuration)
        .Field("loop", &ParticleSystem::SetLoop)
        .Field("startLifetime", &ParticleSystem::SetStartLifetime)
        .Field("playOnAwake", &ParticleSystem::SetPlayOnAwake)
        .Field("prewarm", &ParticleSystem::SetPrewarm)
        .Field("useUnscaledTime", &ParticleSystem::SetUseUnscaledTime);
    registry.Register<TrailRenderer>("TrailRenderer")
        .Field("time", &TrailRenderer::SetTime)
        .Field("emitting", &TrailRenderer::SetEmitting)
        .Field("minVertexDistance", &TrailRenderer::SetMinVertexDistance)
        .Field("startWidth", &TrailRenderer::SetStartWidth)
        .Field("endWidth", &TrailRenderer::SetEndWidth)
        .Field("startColor", &TrailRenderer::SetStartColor)
        .Field("endColor", &TrailRenderer::SetEndColor)
        .Field("sortingOrder", &TrailRenderer::SetSortingOrder);
    registry.Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::SetText)
        .Field("font", &TextMesh::SetFont)
        .Field("fontSize", &TextMesh::SetFontSize)
        .Field("characterSize", &TextMesh::SetCharacterSize)
        .Field("color", &TextMesh::SetColor)
        .Enum("anchor", &TextMesh::SetAnchor, AnchorNames())
        .Field("sortingOrder", &TextMesh::SetSortingOrder);
    // SetOrthographicSize takes half the visible height, so a template value of 5 shows 10 world
    // units from bottom to top. Zero, negative and non-finite sizes make the setter throw.
    registry.Register<Camera>("Camera")
        .Field("orthographicSize", &Camera::SetOrthographicSize)
        .Field("backgroundColor", &Camera::SetBackgroundColor);
    // The two scroll limits are set one at a time and may cross without an exception, so their
    // order in a template does not matter. With minScrollX 10 and maxScrollX 4 the follower stays
    // at 10 and logs the mistake. The finite checks still apply to each value by itself.
    registry.Register<CameraFollower>("CameraFollower")
        .Field("panTarget", &CameraFollower::SetPanTarget)
        .Field("minScrollX", &CameraFollower::SetMinScrollX)
        .Field("maxScrollX", &CameraFollower::SetMaxScrollX)
        .Field("verticalInfluence", &CameraFollower::SetVerticalInfluence)
        .Field("followSharpness", &CameraFollower::SetFollowSharpness);
    // Only the factor comes from the template. The starting x is state of the running layer, taken
    // from where it stands when it starts, so it is not offered as a field.
    registry.Register<ParallaxLayer>("ParallaxLayer").Field("factor", &ParallaxLayer::SetFactor);
    registry.Register<CameraPanner>("CameraPanner")
        .Field("enabled", &CameraPanner::SetEnabled)
        .Field("keySpeed", &CameraPanner::SetKeySpeed)
        .Field("wheelStep", &CameraPanner::SetWheelStep);
}

void RegisterScreenComponents(ComponentRegistry& registry) {
    registry.Register<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::SetAnchorMin)
        .Field("anchorMax", &RectTransform::SetAnchorMax)
        .Field("pivot", &RectTransform::SetPivot)
        .Field("anchoredPosition", &RectTransform::SetAnchoredPosition)
        .Field("sizeDelta", &RectTransform::SetSizeDelta);
    registry.Register<Canvas>("Canvas")
        .Field("referenceResolution", &Canvas::SetReferenceResolution)
        .Field("matchWidthOrHeight", &Canvas::SetMatchWidthOrHeight)
        .Field("sortingOrder", &Canvas::SetSortingOrder);
    registry.Register<CanvasGroup>("CanvasGroup")
        .Field("alpha", &CanvasGroup::SetAlpha)
        .Field("interactable", &CanvasGroup::SetInteractable)
        .Field("blocksRaycasts", &CanvasGroup::SetBlocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::SetIgnoreParentGroups);
    // The template key is "imageType" although the setter is SetType. The key is the part that
    // stored templates depend on, so the two names need not agree but the string must stay.
    registry.Register<Image>("Image")
        .Field("enabled", &Image::SetEnabled)
        .Field("sprite", &Image::SetSprite)
        .Field("color", &Image::SetColor)
        .Enum("imageType", &Image::SetType, {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})
        .Enum("fillMethod", &Image::SetFillMethod,
              {{"Horizontal", FillMethod::Horizontal}, {"Vertical", FillMethod::Vertical}, {"Radial", FillMethod::Radial}})
        .Field("fillAmount", &Image::SetFillAmount)
        .Field("fillOrigin", &Image::SetFillOrigin)
        .Field("fillClockwise", &Image::SetFillClockwise)
        .Field("preserveAspect", &Image::SetPreserveAspect)
        .Field("raycastTarget", &Image::SetRaycastTarget);
    // "alignment" uses the same nine names as TextMesh's "anchor", so a value such as
    // "MiddleCenter" can be moved between the two kinds of text unchanged.
    registry.Register<Text>("Text")
        .Field("enabled", &Text::SetEnabled)
        .Field("text", &Text::SetText)
        .Field("font", &Text::SetFont)
        .Field("fontSize", &Text::SetFontSize)
        .Field("color", &Text::SetColor)
        .Enum("alignment", &Text::SetAlignment, AnchorNames())
        .Enum("horizontalOverflow", &Text::SetHorizontalOverflow,
              {{"Overflow", HorizontalWrapMode::Overflow}, {"Wrap", HorizontalWrapMode::Wrap}})
        .Field("raycastTarget", &Text::SetRaycastTarget);
    registry.Register<InputField>("InputField")
        .Field("text", &InputField::SetText)
        .Field("characterLimit", &InputField::SetCharacterLimit)
        .Field("interactable", &InputField::SetInteractable)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
    registry.Register<RectMask>("RectMask").Field("enabled", &RectMask::SetEnabled);
    // "onClick" is bound to SetOnClickHandler, another key that differs from its setter. The state
    // colours and swap sprites are bound through the members of those names, with no Set method
    // named here, so a check on them cannot simply be put in a setter.
    registry.Register<Button>("Button")
        .Field("interactable", &Button::SetInteractable)
        .Field("onClick", &Button::SetOnClickHandler)
        .Enum("transition", &Button::SetTransition,
              {{"None", ButtonTransition::None},
               {"ColorTint", ButtonTransition::ColorTint},
               {"SpriteSwap", ButtonTransition::SpriteSwap}})
        .Field("targetGraphic", &Button::SetTargetGraphic)
        .Field("normalColor", &Button::normalColor)
        .Field("highlightedColor", &Button::highlightedColor)
        .Field("pressedColor", &Button::pressedColor)
        .Field("disabledColor", &Button::disabledColor)
        .Field("highlightedSprite", &Button::highlightedSprite)
        .Field("pressedSprite", &Button::pressedSprite)
        .Field("disabledSprite", &Button::disabledSprite);
    registry.Register<RatioFitter>("RatioFitter")
        .Enum("aspectMode", &RatioFitter::SetAspectMode,
              {{"None", RatioFitMode::None},
               {"WidthControlsHeight", RatioFitMode::WidthControlsHeight},
               {"HeightControlsWidth", RatioFitMode::HeightControlsWidth},
               {"FitInParent", RatioFitMode::FitInParent},
               {"EnvelopeParent", RatioFitMode::EnvelopeParent}})
        .Field("aspectRatio", &RatioFitter::SetAspectRatio);
}

}  // namespace

// Both helpers get the same registry by reference, so what they add is visible to later users of
// ComponentRegistry::Instance(). A new component belongs in whichever helper matches where it is
// drawn; one left out of both is not registered from here.
void RegisterPresentationComponents() {
    auto& registry = ComponentRegistry::Instance();
    RegisterWorldComponents(registry);
    RegisterScreenComponents(registry);
}

}  // namespace platform
