/*
 * Runs the pause dialog's buttons on top of the audio, level and ad services. Resume, Restart and
 * Quit share one lock: the winner is reported, its callback is queued for after the fade-out, and
 * the dialog hides. The music and sound switches stay outside that lock and can be flipped
 * repeatedly, each time redrawing both pictures from the audio service's state.
 */
#include "game/dialogs/DialogPause.h"

#include <utility>

#include <fmt/format.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/track/Category.h"
#include "game/analytics/track/Result.h"
#include "game/monetisation/ShowAdsManager.h"
#include "game/monetisation/ShowVideoAd.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AudioManager.h"
#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"

namespace game {

using Track::Category;

DialogPause& DialogPause::Create() {
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->ShowBanner();
    // The base is named in full because this Create hides the inherited one; an unqualified call
    // would recurse.
    return Dialog<DialogPause>::Create();
}

std::string DialogPause::SwitchPicture(std::string_view picture, bool on) { return fmt::format("{0}{1}", picture, on ? 1 : 0); }

DialogPause& DialogPause::SetCallback(PauseCallback callback) {
    pauseCallback_ = std::move(callback);
    return *this;
}

void DialogPause::Start() {
    SizePanel(dialog);
    if (pauseText) pauseText->SetText(fmt::format("LEVEL {0}", ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel()));
    ShowSwitches();
}

AudioManager& DialogPause::AudioService() { return ServiceLocator::Resolve<AudioManager>(); }

void DialogPause::ShowSwitches() {
    // The picture follows the service's state and not a copy held here, so it cannot drift from
    // the real setting. A template without the image simply shows no switch.
    if (MusicImage) MusicImage->SetSprite(SwitchPicture(kMusicPicture, AudioService().MusicEnabled()));
    if (SoundImage) SoundImage->SetSprite(SwitchPicture(kSoundPicture, AudioService().SoundEnabled()));
}

bool DialogPause::Lock(std::string_view button) {
    // A tap outside hides without the lock; nothing may add a follow-up after it either.
    if (lockButton_ || IsHiding()) return false;
    // Not released again: the first of Resume, Restart and Quit decides how the pause ends.
    lockButton_ = true;
    AnalyticsController::GetInstance().TrackEventClick(Category::DIALOG_PAUSE, button);
    return true;
}

void DialogPause::OnResumeButtonClicked() {
    if (!Lock("Resume Button")) return;
    AudioService().PlaySound(Audio::Tap, nullptr);
    // Queued before Hide, so the callback is in place whenever the fade-out finishes.
    OnDidHide(pauseCallback_.Resume);
    Hide(true);
}

void DialogPause::LeaveBattle(std::string_view button, std::string_view result, const Action& action) {
    // Everything below depends on winning the lock, so a double tap cannot report the play result
    // or ask for the ads twice.
    if (!Lock(button)) return;
    AnalyticsController::GetInstance().TrackEventPlay(Category::DIALOG_PAUSE, result);
    AudioService().PlaySound(Audio::Tap, nullptr);
    OnDidHide(action);
    Hide(true);
    // The ads are asked for after hiding has begun, and either may be absent without affecting the
    // queued action.
    if (videoAds) videoAds->ShowAd();
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->ShowInterstitial();
}

void DialogPause::OnRestartButtonClicked() {
    LeaveBattle("Restart Button", Track::Result::Play::PLAY_RESTART, pauseCallback_.Restart);
}

void DialogPause::OnQuitButtonClicked() { LeaveBattle("Quit Button", Track::Result::Play::PLAY_QUIT, pauseCallback_.Quit); }

void DialogPause::OnMusicButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(Category::DIALOG_PAUSE, "Music Button");
    AudioManager& audio = AudioService();
    // Played whichever way the music is switched, as the tap belongs to the sound setting.
    audio.PlaySound(Audio::Tap, nullptr);
    audio.SetMusicEnabled(!audio.MusicEnabled());
    ShowSwitches();
}

void DialogPause::OnSoundButtonClicked() {
    AnalyticsController::GetInstance().TrackEventClick(Category::DIALOG_PAUSE, "Sound Button");
    AudioManager& audio = AudioService();
    audio.SetSoundEnabled(!audio.SoundEnabled());
    // Tested after the flip: switching sound on confirms itself with a tap, while switching it off
    // stays silent.
    if (audio.SoundEnabled()) audio.PlaySound(Audio::Tap, nullptr);
    ShowSwitches();
}

void DialogPause::OnClickOutSide() {
    // A second tap during the fade-out would otherwise play the sound and hide again.
    if (IsHiding()) return;
    AudioService().PlaySound(Audio::Tap, nullptr);
    Hide(true);
}

}  // namespace game
