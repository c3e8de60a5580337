#pragma once

#include <cstdint>
#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "game/monetisation/IAdService.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class RectTransform;
class Text;
}  // namespace platform

namespace game {

class ShowVideoAd;

// The won battle: the coins it paid, and an offer to double them by watching a video. Next
// leads on (the battle scene's action, after the fade-out); a watched video pays the coins once
// more and then leads on as Next does. Without a video, or when it is not watched to the end,
// the dialog says so and both buttons work again. Every closing tap acts once. Enter is Next.
class DialogVictory final : public Dialog<DialogVictory> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Victory;
    static constexpr std::string_view kNoVideoText = "No video available";
    static constexpr std::string_view kNotWatchedText = "Video not finished:\nno bonus";

    platform::Ref<platform::RectTransform> dialog{};
    platform::Ref<platform::Text> CoinsText{};
    platform::Ref<platform::Text> AdsText{};
    // Where the offer says that it could not be given; hidden until then.
    platform::Ref<platform::Text> noVideoText{};
    platform::Ref<ShowVideoAd> videoAds{};

    DialogVictory& SetOnNextLevelCallback(Action action);
    // The coins the battle paid, and twice that on the offer.
    DialogVictory& UpdateInfo(std::int32_t coins);
    // Puts a video and an interstitial ad up, then shows the dialog, pausing the game.
    void ShowWithBanner(platform::Canvas& canvas);

    void OnNextLevelClicked();
    void OnAdsButtonClicked();

    bool LockButton() const { return lockButton_; }

    void Start() override;

protected:
    void OnDefaultKey() override { OnNextLevelClicked(); }

private:
    void OnVideoEnded(ShowResult result);
    void GrantDoubleCoins();
    void SayNoBonus(std::string_view why);

    Action nextLevelCallback_;
    bool lockButton_ = false;
};

}  // namespace game
