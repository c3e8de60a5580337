#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GamePause.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyRouter.h"
#include "platform/tween/Tween.h"

namespace platform {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace platform

namespace game {

// What every pop-up shares: it is faded in over a canvas, may hold the game paused while it is
// fully shown, and is faded out and destroyed when hidden, running the actions registered for
// each of those moments in the order they were added. Dialogs derive from Dialog<T>, which
// adds the chaining registration and Create().
//
// A dialog is shown once. Hide works once: a second Hide, during the fade-out or after, does
// nothing, and from the first Hide on the dialog takes no clicks and no keys. While shown, the
// dialog is the key router's top handler: Esc does what its Back or outside click does, Enter
// what its default button does.
class DialogBase : public platform::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kFadeSeconds = 0.5f;
    // The panel of the battle's end and pause dialogs, whatever its template says.
    static constexpr float kPanelWidth = 380.0f;
    static constexpr float kPanelHeight = 400.0f;

    // Fades in over 0.5 s (in-out sine, real time) under `canvas`, keeping the template's local
    // placement; the game keeps running through the fade and, with `pauseGame`, is held paused
    // from its end until this dialog's fade-out ends. The will-show actions run at once, the
    // did-show ones when the fade ends. A second Show is an error, logged and ignored.
    virtual void Show(platform::Canvas& canvas, bool pauseGame);
    // Runs the will-hide actions, hides the banner ad and fades out over 0.5 s; at the end the
    // pause this dialog held is released, the did-hide actions run and the dialog is destroyed.
    // With `resumeGame` the pause is released before the did-hide actions; without it after
    // them, so that a follow-up they open starts with the game still held. Pauses other
    // dialogs hold stay either way.
    void Hide(bool resumeGame);

    // The canvas given to Show; null before.
    platform::Canvas* Canvas() const { return canvas_.Get(); }
    platform::CanvasGroup* canvasGroup() const { return canvasGroup_.Get(); }
    void SetCanvasGroup(platform::Ref<platform::CanvasGroup> group) { canvasGroup_ = std::move(group); }

    bool IsShowing() const { return phase_ == Phase::Showing; }
    // Fully faded in and not hiding.
    bool IsShown() const { return phase_ == Phase::Shown; }
    bool IsHiding() const { return phase_ == Phase::Hiding; }
    bool HoldsPause() const { return pauseHold_.held(); }

    // How a hide takes the banner ad off the screen; set by whoever owns the advertising.
    // Empty: there is no banner to hide.
    static void SetBannerHider(std::function<void()> hide);

    void OnDestroy() override;

protected:
    DialogBase() = default;

    static platform::GameObject& InstantiateTemplate(std::string_view path);
    // Destroys an instance whose root lacks the dialog and throws std::logic_error naming it.
    [[noreturn]] static void DiscardWithoutDialog(platform::GameObject& root, std::string_view path);

    // Gives `panel`, when there is one, the battle dialogs' panel size.
    static void SizePanel(const platform::Ref<platform::RectTransform>& panel);

    void AddWillShow(Action action) { willShow_.push_back(std::move(action)); }
    void AddDidShow(Action action) { didShow_.push_back(std::move(action)); }
    void AddWillHide(Action action) { willHide_.push_back(std::move(action)); }
    void AddDidHide(Action action) { didHide_.push_back(std::move(action)); }

    // Esc and Enter while this dialog is on top; the keys are taken either way, so that they
    // never reach what lies under a dialog.
    virtual void OnBackKey() {}
    virtual void OnDefaultKey() {}

private:
    enum class Phase { Created, Showing, Shown, Hiding };

    platform::CanvasGroup& Group();
    void FadeTo(float alpha, std::function<void()> done);
    void RunActions(const std::vector<Action>& actions);
    void StopKeys();

    std::vector<Action> willShow_;
    std::vector<Action> didShow_;
    std::vector<Action> willHide_;
    std::vector<Action> didHide_;
    platform::Ref<platform::CanvasGroup> canvasGroup_;
    platform::Ref<platform::Canvas> canvas_;
    Phase phase_ = Phase::Created;
    platform::Tween fade_;
    platform::GamePause::Hold pauseHold_;
    platform::KeyRouter::HandlerId keys_ = 0;
};

}  // namespace game
