#pragma once

#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class RectTransform;
}  // namespace platform

namespace game {

// The lost battle, with one way on: Retry, which runs the battle scene's action after the
// fade-out, once however often it is tapped. Enter is Retry.
class DialogDefeated final : public Dialog<DialogDefeated> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Defeated;

    platform::Ref<platform::RectTransform> dialog{};

    DialogDefeated& SetOnRetryCallback(Action action);
    // Puts the banner ad up, then shows the dialog, pausing the game.
    void ShowWithBanner(platform::Canvas& canvas);

    void OnRetryButtonClicked();
    // A defeat offers nothing for a video.
    void OnAdsButtonClicked() {}

    bool LockButton() const { return lockButton_; }

    void Start() override;

protected:
    void OnDefaultKey() override { OnRetryButtonClicked(); }

private:
    Action retryCallback_;
    bool lockButton_ = false;
};

}  // namespace game
