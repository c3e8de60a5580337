#pragma once

#include <string>
#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/dialogs/PauseCallback.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class Image;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class AudioManager;
class ShowVideoAd;

// The battle held paused: the level played, Resume, Restart and Quit (each runs the battle's
// action after the fade-out, and only one of them ever runs), the music and sound switches, and
// a tap outside the panel (or Esc) that resumes. Enter is Resume. Restart and Quit put a video
// and an interstitial ad up as the dialog goes.
class DialogPause final : public Dialog<DialogPause> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Pause;
    static constexpr std::string_view kMusicPicture = "Textures/Dialog/Music";
    static constexpr std::string_view kSoundPicture = "Textures/Dialog/Sound";

    platform::Ref<platform::RectTransform> dialog{};
    platform::Ref<platform::Text> pauseText{};
    platform::Ref<platform::Image> MusicImage{};
    platform::Ref<platform::Image> SoundImage{};
    platform::Ref<ShowVideoAd> videoAds{};

    // Puts the banner ad up, then makes the dialog from its template.
    static DialogPause& Create();

    DialogPause& SetCallback(PauseCallback callback);
    void ShowWithBanner(platform::Canvas& canvas) { Show(canvas, true); }

    void OnResumeButtonClicked();
    void OnRestartButtonClicked();
    void OnQuitButtonClicked();
    void OnMusicButtonClicked();
    void OnSoundButtonClicked();
    void OnClickOutSide();

    bool LockButton() const { return lockButton_; }

    // "Textures/Dialog/Music1" while on, "...0" while off.
    static std::string SwitchPicture(std::string_view picture, bool on);

    void Start() override;

protected:
    void OnBackKey() override { OnClickOutSide(); }
    void OnDefaultKey() override { OnResumeButtonClicked(); }

private:
    // Takes the lock and reports the button; false when another button already took it or the
    // dialog is going.
    bool Lock(std::string_view button);
    // Restart and Quit: the battle ends here, which is a moment for ads.
    void LeaveBattle(std::string_view button, std::string_view result, const Action& action);
    void ShowSwitches();
    // Resolved at each use: the dialog keeps no hold on the service.
    static AudioManager& AudioService();

    PauseCallback pauseCallback_;
    bool lockButton_ = false;
};

}  // namespace game
