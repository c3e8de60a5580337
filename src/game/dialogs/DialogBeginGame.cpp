/*
 * Fills in the mission briefing and animates its opening and closing. DoOpen runs three tweens
 * side by side, and the end of the last one sets didOpen_, which OnClickOutSide requires before it
 * passes a tap on to DoClose. Opening and closing both run in real time, since the game is paused,
 * and their flags make repeated calls do nothing.
 */
#include "game/dialogs/DialogBeginGame.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"

namespace game {
namespace {

// An unset reference becomes a std::logic_error naming the dialog and the field, so a template
// without that text fails at the setter.
platform::Text& Required(const platform::Ref<platform::Text>& text, const platform::GameObject& owner, const char* field) {
    if (!text) throw std::logic_error(fmt::format("dialog \"{}\": no {} text to write", owner.name(), field));
    return *text;
}

}  // namespace

DialogBeginGame& DialogBeginGame::SetTitle(std::string text) {
    Required(title, gameObject(), "title").SetText(std::move(text));
    return *this;
}

DialogBeginGame& DialogBeginGame::SetDescription(std::string text) {
    Required(description, gameObject(), "description").SetText(std::move(text));
    return *this;
}

void DialogBeginGame::DoOpen() {
    if (opening_ || didOpen_) return;
    // Checked before opening_ is set, so a throw leaves the flags as they were.
    if (!paper || !leftHand || !rightHand) {
        throw std::logic_error(fmt::format("dialog \"{}\": the paper and both hands are needed to open", gameObject().name()));
    }
    opening_ = true;
    auto& tweens = platform::Engine::Current().tweens();
    const platform::Ref<platform::Object> link(this);
    // The game is paused by now; the opening runs in real time like the fades.
    auto together = [&link](platform::Tween tween) {
        tween.SetEase(platform::Ease::InOutSine).SetUpdate(true).SetLink(link);
        return tween;
    };
    const platform::Vector3 scale = paper->localScale();
    together(tweens.Scale(*paper, {1.0f, scale.y, scale.z}, kOpenSeconds));
    const platform::Vector3 left = leftHand->localPosition();
    together(tweens.MoveLocal(*leftHand, {-kHandX, left.y, left.z}, kOpenSeconds));
    const platform::Vector3 right = rightHand->localPosition();
    // The three tweens share one length, so this callback alone can mark the opening as done.
    together(tweens.MoveLocal(*rightHand, {kHandX, right.y, right.z}, kOpenSeconds)).OnComplete([this] {
        opening_ = false;
        didOpen_ = true;
    });
}

void DialogBeginGame::DoClose() {
    if (closing_) return;
    closing_ = true;
    // The zero delay keeps Hide from running inside the tap's own handler.
    platform::Engine::Current()
        .tweens()
        .DelayedCall(0.0f, [this] { Hide(true); }, platform::Ref<platform::Object>(this))
        .SetUpdate(true);
}

void DialogBeginGame::OnClickOutSide() {
    if (didOpen_) DoClose();
}

}  // namespace game
