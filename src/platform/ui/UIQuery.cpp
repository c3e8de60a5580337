/*
 * Searches the active scene and then the persistent one for UI that can be used or seen. Walk
 * descends from each root, carrying the canvas and the mask clip found so far, and hands the
 * objects under a canvas to a visitor. Element queries filter these by use, then by a raycast at
 * their centre; text queries filter them by rect, clip and alpha. Paths are compared from the last
 * name upwards, and UniquePath tests its candidates against the reachable elements. Results are
 * raw pointers gathered afresh on each call.
 */
#include "platform/ui/UIQuery.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>

#include <fmt/core.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIRaycast.h"

namespace platform {

namespace {

using Visitor = std::function<void(GameObject&, const std::optional<Rect>& clip)>;

// Every active object under an enabled root canvas, with the clip of the masks above it (and
// its own), as drawing and pressing see them.
void Walk(GameObject& object, const Canvas* canvas, std::optional<Rect> clip, const Visitor& visit) {
    // Checking the object's own flag is enough, because the descent starts at a root and never
    // enters the children of an inactive object.
    if (!object.activeSelf()) return;
    // The first enabled canvas on the way down serves the whole subtree. A disabled one leaves
    // this null, so a canvas further down can still take the role.
    if (!canvas) {
        if (const auto* own = object.GetComponent<Canvas>(); own && own->enabled()) canvas = own;
    }
    if (canvas) {
        clip = RectMask::Narrow(object, clip);
        visit(object, clip);
    }
    for (const auto& child : object.children()) Walk(*child, canvas, clip, visit);
}

void WalkScenes(const Visitor& visit) {
    Engine& engine = Engine::Current();
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()}) {
        for (const auto& root : scene->roots()) Walk(*root, nullptr, std::nullopt, visit);
    }
}

// Ignores whether the element is usable, so ElementAt also returns a disabled button, and that
// button hides whatever lies beneath it from ReachableElements.
bool IsElement(const GameObject& object) {
    return object.GetComponent<Button>() != nullptr || object.GetComponent<InputField>() != nullptr;
}

bool CanBeUsed(const GameObject& object) {
    // ReachableElements relies on this test: it passes every element found here to CentreOf, which
    // throws without a RectTransform.
    if (!object.GetComponent<RectTransform>()) return false;
    if (const Button* button = object.GetComponent<Button>(); button && button->IsInteractable()) return true;
    const InputField* field = object.GetComponent<InputField>();
    return field && field->isActiveAndEnabled() && field->interactable() && CanvasGroup::AllowsInteraction(object);
}

// The names of `path` from the last one back.
std::vector<std::string_view> NamesBackwards(std::string_view path) {
    // "Dialog/Ok" gives "Ok", then "Dialog". The views point into the caller's path, and an empty
    // path gives one empty name.
    std::vector<std::string_view> names;
    for (;;) {
        const size_t slash = path.rfind('/');
        if (slash == std::string_view::npos) {
            names.push_back(path);
            return names;
        }
        names.push_back(path.substr(slash + 1));
        path = path.substr(0, slash);
    }
}

// Rects that merely touch do not overlap: spans 0 to 10 and 10 to 20 fail on 10 < 10. A zero-sized
// rect strictly inside another does pass, which is why VisibleTexts tests for an empty clip
// separately.
bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

std::vector<GameObject*> UIQuery::InteractableElements() {
    std::vector<GameObject*> found;
    WalkScenes([&found](GameObject& object, const std::optional<Rect>&) {
        if (CanBeUsed(object)) found.push_back(&object);
    });
    return found;
}

std::vector<GameObject*> UIQuery::ReachableElements() {
    std::vector<GameObject*> found = InteractableElements();
    // A press may land on a child graphic such as a label; ElementAt climbs from it to the element
    // before the comparison.
    std::erase_if(found, [](GameObject* element) { return ElementAt(CentreOf(*element)) != element; });
    return found;
}

GameObject* UIQuery::ElementAt(Vector2 screenPoint) {
    for (GameObject* object = UIRaycast::Raycast(screenPoint); object; object = object->parent()) {
        if (IsElement(*object)) return object;
    }
    return nullptr;
}

Vector2 UIQuery::CentreOf(const GameObject& object) {
    const auto* rect = object.GetComponent<RectTransform>();
    if (!rect) throw std::invalid_argument(fmt::format("UIQuery: {} has no RectTransform", PathOf(object)));
    return rect->worldRect().center();
}

std::string UIQuery::PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* above = object.parent(); above; above = above->parent()) path = above->name() + "/" + path;
    return path;
}

// Succeeds once the names of the path run out, so parents above them may be anything; it fails if
// the hierarchy ends first.
bool UIQuery::Matches(const GameObject& object, std::string_view path) {
    const GameObject* at = &object;
    for (std::string_view name : NamesBackwards(path)) {
        if (!at || at->name() != name) return false;
        at = at->parent();
    }
    return true;
}

// Lengthens the path by one parent at a time. With Dialog/Ok and Shop/Ok both reachable, "Ok"
// matches two, and "Dialog/Ok" matches one and is returned. A root named Ok beside them has no
// parent to add, so it gets an empty result.
std::string UIQuery::UniquePath(const GameObject& element) {
    const std::vector<GameObject*> reachable = ReachableElements();
    std::string path;
    for (const GameObject* at = &element; at; at = at->parent()) {
        // A slash inside a name would be split by NamesBackwards, and an empty name would break
        // the test for the first step below, so both end the search.
        if (at->name().find('/') != std::string::npos || at->name().empty()) return {};
        path = path.empty() ? at->name() : at->name() + "/" + path;
        const auto matching = std::count_if(reachable.begin(), reachable.end(),
                                            [&path](const GameObject* other) { return Matches(*other, path); });
        // The path always matches the element itself, so if the element is in the list, a count of
        // one can only be that element.
        const bool among = std::find(reachable.begin(), reachable.end(), &element) != reachable.end();
        if (among && matching == 1) return path;
    }
    return {};
}

std::vector<const Text*> UIQuery::VisibleTexts() {
    const Rect screen(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    std::vector<const Text*> found;
    WalkScenes([&](GameObject& object, const std::optional<Rect>& clip) {
        const auto* rect = object.GetComponent<RectTransform>();
        if (!rect) return;
        const Rect area = rect->worldRect();
        // A mask of no size hides everything under it.
        const bool clipped = clip && (clip->width <= 0.0f || clip->height <= 0.0f || !Overlaps(area, *clip));
        if (!Overlaps(area, screen) || clipped) return;
        for (const Text* text : object.GetComponents<Text>()) {
            if (text->enabled() && !text->text().empty() && text->color().a > 0.0f &&
                CanvasGroup::EffectiveAlpha(object) > 0.0f) {
                found.push_back(text);
            }
        }
    });
    return found;
}

const Text* UIQuery::VisibleTextContaining(std::string_view part) {
    for (const Text* text : VisibleTexts()) {
        if (text->text().find(part) != std::string::npos) return text;
    }
    return nullptr;
}

}  // namespace platform
