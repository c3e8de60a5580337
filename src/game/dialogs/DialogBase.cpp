/*
 * Drives a pop-up through a one-way life: created, showing, shown, hiding, destroyed. Show and
 * Hide change the phase and run the registered actions around a fade, whose completion does the
 * rest of the work. The phase decides which calls still count, while the key handler and the pause
 * hold are given back on hiding or destruction.
 */
#include "game/dialogs/DialogBase.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/log/Log.h"
#include "platform/resources/Instantiate.h"
#include "platform/resources/Resources.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace game {
namespace {

std::function<void()>& BannerHider() {
    static std::function<void()> hide;
    return hide;
}

}  // namespace

void DialogBase::SetBannerHider(std::function<void()> hide) { BannerHider() = std::move(hide); }

platform::GameObject& DialogBase::InstantiateTemplate(std::string_view path) {
    platform::Engine& engine = platform::Engine::Current();
    return *platform::Instantiate(engine.resources().LoadTemplate(path));
}

void DialogBase::DiscardWithoutDialog(platform::GameObject& root, std::string_view path) {
    // The name is copied first because the object is gone by the time the message is built.
    const std::string name = root.name();
    platform::DestroyImmediate(&root);
    throw std::logic_error(fmt::format("dialog template \"{}\": its root \"{}\" has no dialog of the kind created", path, name));
}

void DialogBase::SizePanel(const platform::Ref<platform::RectTransform>& panel) {
    if (panel) panel->SetSizeDelta({kPanelWidth, kPanelHeight});
}

platform::CanvasGroup& DialogBase::Group() {
    if (!canvasGroup_) canvasGroup_ = gameObject().GetComponent<platform::CanvasGroup>();
    if (!canvasGroup_) {
        throw std::logic_error(fmt::format("dialog \"{}\": no canvas group to fade (canvasGroup)", gameObject().name()));
    }
    return *canvasGroup_;
}

void DialogBase::Show(platform::Canvas& canvas, bool pauseGame) {
    if (phase_ != Phase::Created) {
        platform::Log::Error().error("dialog \"{}\" is shown again; a dialog is shown once", gameObject().name());
        return;
    }
    // Fetching the group first means that a missing one throws before the dialog has a parent or a
    // key handler.
    Group().SetAlpha(0.0f);
    canvas_ = &canvas;
    transform().SetParent(&canvas.transform(), false);
    phase_ = Phase::Showing;
    keys_ = platform::KeyRouter::Instance().Push(*this, [this](platform::KeyCode key) {
        if (key == platform::KeyCode::Escape) {
            OnBackKey();
            return true;
        }
        if (key == platform::KeyCode::Return) {
            OnDefaultKey();
        }
        return true;
    });
    RunActions(willShow_);
    if (phase_ != Phase::Showing) return;  // a will-show action hid it
    FadeTo(1.0f, [this, pauseGame] {
        phase_ = Phase::Shown;
        // The hold is taken only here, so a dialog hidden during its fade-in never pauses the
        // game.
        if (pauseGame) pauseHold_ = platform::Engine::Current().pause().Take();
        RunActions(didShow_);
    });
}

void DialogBase::Hide(bool resumeGame) {
    if (phase_ == Phase::Hiding) return;
    // Whatever was still fading in stops where it is; its did-show actions never run.
    fade_.Kill();
    // The phase is set before the will-hide actions run, so one that calls Hide again returns at
    // once instead of starting a second fade.
    phase_ = Phase::Hiding;
    StopKeys();
    Group().SetInteractable(false);
    RunActions(willHide_);
    FadeTo(0.0f, [this, resumeGame] {
        // A did-hide action may destroy this dialog; the Ref reveals that before any member is
        // touched again.
        const platform::Ref<DialogBase> self(this);
        if (resumeGame) pauseHold_.Release();
        RunActions(didHide_);
        if (!self) return;
        // Covers a hide without resumeGame, whose hold has lasted through the did-hide actions.
        pauseHold_.Release();
        platform::Destroy(&gameObject());
    });
    if (const auto& hide = BannerHider()) hide();
}

void DialogBase::FadeTo(float alpha, std::function<void()> done) {
    // Real time: the fades run the same whether or not the game is paused.
    fade_ = platform::Engine::Current()
                .tweens()
                .Fade(Group(), alpha, kFadeSeconds)
                .SetEase(platform::Ease::InOutSine)
                .SetUpdate(true)
                .SetLink(platform::Ref<platform::Object>(this))
                .OnComplete(std::move(done));
}

void DialogBase::RunActions(const std::vector<Action>& actions) {
    // Actions may register further actions; those run the next time, not now.
    const std::vector<Action> now = actions;
    // An action may destroy the dialog, so the loop runs on a local copy and stops once the Ref is
    // empty.
    const platform::Ref<DialogBase> self(this);
    for (const Action& action : now) {
        if (action) action();
        if (!self) return;
    }
}

void DialogBase::StopKeys() {
    platform::KeyRouter::Instance().Remove(keys_);
    // Hide and OnDestroy both come through here; clearing the id keeps the second call from
    // passing a stale one.
    keys_ = 0;
}

// A dialog destroyed without a finished Hide still gives up its keys and its pause here.
void DialogBase::OnDestroy() {
    StopKeys();
    pauseHold_.Release();
}

}  // namespace game
