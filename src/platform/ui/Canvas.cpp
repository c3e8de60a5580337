/*
 * Works out how large a screen canvas is in its own units and places its object so that those
 * units map to pixels. Scale and size come from the root canvas, found by climbing the parents,
 * together with the current Screen size. SyncTransform then writes the result to the root's
 * Transform.
 */
#include "platform/ui/Canvas.h"

#include <cmath>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"

namespace platform {

namespace {

const Canvas* CanvasAbove(const GameObject& object) {
    for (const GameObject* o = object.parent(); o; o = o->parent()) {
        if (const auto* canvas = o->GetComponent<Canvas>()) return canvas;
    }
    return nullptr;
}

}  // namespace

void Canvas::SetReferenceResolution(Vector2 resolution) {
    // Both sides are later divisors inside a logarithm, so zero, negative and non-finite values
    // must be kept out.
    if (!(std::isfinite(resolution.x) && std::isfinite(resolution.y) && resolution.x > 0.0f && resolution.y > 0.0f)) {
        throw std::invalid_argument(
            fmt::format("Canvas: reference resolution {} x {} must be positive", resolution.x, resolution.y));
    }
    referenceResolution_ = resolution;
}

void Canvas::SetMatchWidthOrHeight(float match) { match_ = Mathf::Clamp01(match); }

bool Canvas::isRootCanvas() const { return CanvasAbove(gameObject()) == nullptr; }

const Canvas& Canvas::rootCanvas() const {
    const Canvas* root = this;
    while (const Canvas* above = CanvasAbove(root->gameObject())) root = above;
    return *root;
}

float Canvas::ScaleFactorFor(Vector2 referenceResolution, float matchWidthOrHeight) {
    // Blending in log space keeps a screen twice as wide and half as tall at scale 1 for 0.5.
    const float logWidth = std::log2(static_cast<float>(Screen::width()) / referenceResolution.x);
    const float logHeight = std::log2(static_cast<float>(Screen::height()) / referenceResolution.y);
    const float t = Mathf::Clamp01(matchWidthOrHeight);
    // With a 1280 x 720 reference, a 2560 x 720 screen gives logs 1 and 0; a match of 0.5 yields
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * t);
}

float Canvas::scaleFactor() const {
    const Canvas& root = rootCanvas();
    return ScaleFactorFor(root.referenceResolution_, root.match_);
}

Vector2 Canvas::size() const {
    if (isRootCanvas()) {
        const float scale = scaleFactor();
        return {static_cast<float>(Screen::width()) / scale, static_cast<float>(Screen::height()) / scale};
    }
    if (const auto* rect = GetComponent<RectTransform>()) return rect->rect().size();
    // The root takes the first branch of size(), so this call goes one level deep.
    return rootCanvas().size();
}

void Canvas::SyncTransform() const {
    if (!isRootCanvas()) return;
    Transform& t = transform();
    const float scale = scaleFactor();
    t.SetLocalEulerAngles(Vector3::zero());
    t.SetLocalScale({scale, scale, 1.0f});
    // On a 1920 x 1080 screen the centre is (960, 540); z is kept as it was.
    t.SetPosition({static_cast<float>(Screen::width()) * 0.5f, static_cast<float>(Screen::height()) * 0.5f,
                   t.position().z});
}

}  // namespace platform
