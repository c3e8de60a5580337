/*
 * Takes a star rating and sends the player one of two ways. Tapping a star lights the row up to it
 * and enables the rate button. Full marks hide the dialog and then open the store page; anything
 * less swaps the stars for a text field whose message goes out as a mail link. The messageForm_
 * flag says which of the two stages is active, and each handler ignores taps meant for the other.
 */
#include "game/dialogs/DialogRate.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include <fmt/format.h>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/track/Category.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/PercentEncoding.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "services/Audio.h"
#include "services/AudioManager.h"
#include "services/ConfigError.h"
#include "services/ConfigManager.h"
#include "services/RateConfig.h"
#include "services/ServiceLocator.h"
#include "services/StoreManager.h"

namespace game {
namespace {

// Opens the link that `pick` takes from the rating settings; a broken setting or a desktop
// that cannot open it is logged, and the game goes on.
void OpenLink(std::string_view what, const std::function<std::string(const RateConfig&)>& pick) {
    std::string link;
    try {
        // `pick` runs inside the try as well, so a setting that fails only when it is read is
        // caught like a failed load. Either way nothing is opened.
        link = pick(RateConfig::Load(ServiceLocator::Resolve<ConfigManager>()));
    } catch (const ConfigError& e) {
        platform::Log::Error().error("the {} cannot be opened: {}", what, e.what());
        return;
    }
    if (!platform::Application::OpenURL(link)) {
        platform::Log::Error().error("the {} could not be opened: the desktop started nothing to show it", what);
    }
}

bool IsBlank(std::string_view text) {
    // Empty text counts as blank too, since all_of is true for an empty range. Only spaces and
    // tabs are ignored; a line break counts as content.
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

std::string DialogRate::MailLink(std::string_view address, std::string_view message) {
    // Encoding keeps the player's characters from being read as link syntax: "a&b" travels as
    // a%26b instead of starting another mail field.
    return fmt::format("mailto:{}?subject={}&body={}", address, platform::PercentEncoding::Encode(kMailSubject),
                       platform::PercentEncoding::Encode(message));
}

void DialogRate::Start() {
    // The handlers use these parts without testing them, so a template lacking one must fail here,
    // with the field's name, and not at a later tap.
    const auto require = [this](bool present, std::string_view field) {
        if (!present) throw std::logic_error(fmt::format("dialog \"{}\": no {} in its template", gameObject().name(), field));
    };
    require(static_cast<bool>(title), "title");
    require(static_cast<bool>(input), "input");
    require(static_cast<bool>(startButtons), "startButtons");
    require(static_cast<bool>(rateButton), "rateButton");
    require(static_cast<bool>(sendButton), "sendButton");
    const bool starsPresent = std::all_of(activeStars.begin(), activeStars.end(), [](const auto& s) { return static_cast<bool>(s); });
    require(!activeStars.empty() && starsPresent && StarCount() <= kMaxStars,
            fmt::format("activeStars (1 to {} star pictures)", kMaxStars));

    audioManager_ = &ServiceLocator::Resolve<AudioManager>();
    startButtons->SetActive(true);
    rateButton->gameObject().SetActive(true);
    title->SetText(std::string(kRateTitle));
    input->gameObject().SetActive(false);
    sendButton->gameObject().SetActive(false);
    // Return in the text field sends, as the send button does.
    const platform::Ref<DialogRate> self(this);
    input->onSubmit = [self](const std::string&) {
        if (self) self->OnSendButtonClicked();
    };
    // Starts with every star unlit and the rate button disabled until a star is chosen.
    SetRate(0);
}

void DialogRate::SetRate(std::int32_t rate) {
    rate_ = rate;
    for (std::int32_t i = 0; i < StarCount(); ++i) {
        // Ratings count from 1 and pictures from 0: a rating of 3 lights pictures 0, 1 and 2 and
        // leaves picture 3 unlit.
        activeStars[static_cast<std::size_t>(i)]->SetSprite(std::string(i < rate ? kLitStar : kUnlitStar));
    }
    rateButton->SetInteractable(rate != 0);
}

void DialogRate::OnStartClicked(std::int32_t starId) {
    if (IsHiding() || messageForm_) return;
    // Star ids start at 1; an id outside the row is logged and the current rating stays as it was.
    if (starId < 1 || starId > StarCount()) {
        platform::Log::Error().error("dialog \"{}\": star {} of {} does not exist", gameObject().name(), starId, StarCount());
        return;
    }
    PlayTap();
    SetRate(starId);
}

void DialogRate::OnRateButtonClicked() {
    if (IsHiding() || messageForm_ || rate_ == 0) return;
    // Recorded before the branch, so a low rating counts as given even if no message is ever sent.
    ServiceLocator::Resolve<StoreManager>().SetIsHadRating(true);
    PlayTap();
    // In a row of five, 5 leads to the store page and 1 to 4 lead to the message form.
    if (rate_ == StarCount()) {
        OnDidHide(&DialogRate::OpenStorePage);
        Hide(true);
    } else {
        ShowMessageForm();
    }
}

void DialogRate::ShowMessageForm() {
    // From here on the star and rate handlers return early, and the send handler starts to accept.
    messageForm_ = true;
    startButtons->SetActive(false);
    rateButton->gameObject().SetActive(false);
    input->gameObject().SetActive(true);
    sendButton->gameObject().SetActive(true);
    title->SetText(std::string(kMessageTitle));
    input->Focus();
}

void DialogRate::OnSendButtonClicked() {
    if (IsHiding() || !messageForm_) return;
    PlayTap();
    const std::string message = input->text();
    // A blank message keeps the form open for typing; the tap sound has already played.
    if (IsBlank(message)) return;
    input->Blur();
    // The text is copied into the callback, which runs after the fade-out and must not depend on
    // the input field.
    OnDidHide([message] { SendMessage(message); });
    Hide(true);
}

void DialogRate::OnDefaultKey() {
    if (messageForm_) {
        OnSendButtonClicked();
    } else if (rateButton->IsInteractable()) {
        OnRateButtonClicked();
    }
}

void DialogRate::PlayTap() const {
    if (audioManager_) audioManager_->PlaySound(Audio::Tap, nullptr);
}

void DialogRate::OpenStorePage() {
    // Reported when the link is about to open, after the fade-out, and not at the tap itself.
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_RATE, "Rate Button");
    OpenLink("store page", [](const RateConfig& config) { return config.StoreUrl(); });
}

void DialogRate::SendMessage(const std::string& message) {
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_RATE, "Send Button");
    // Capturing by reference is enough, because OpenLink calls the function before it returns.
    OpenLink("feedback mail", [&message](const RateConfig& config) { return MailLink(config.FeedbackAddress(), message); });
}

}  // namespace game
