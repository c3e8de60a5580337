#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class GameObject;
class Image;
class InputField;
class Text;
}  // namespace platform

namespace game {

class AudioManager;

// Asks the player to rate the game with a row of stars. Every star lit takes the player to the
// game's store page; fewer open a message form whose text is sent as a mail to the feedback
// address. Both links are settings of the "rate_config" document. Rating at all marks the
// player as asked (StoreManager::IsHadRating), whatever comes after; closing the form without
// rating leaves the mark as it was. Shown without pausing; Esc is a tap outside, which closes it,
// and Enter the rate button (once a star is chosen) or, in the form, the send button.
class DialogRate final : public Dialog<DialogRate> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Rate;
    // The most star buttons a template may have; each binds to "OnStartClicked<n>".
    static constexpr std::int32_t kMaxStars = 10;
    static constexpr std::string_view kRateTitle = "Would you like this game ?";
    static constexpr std::string_view kMessageTitle = "DO YOU HAVE ANY SUGGESTIONS ?";
    static constexpr std::string_view kMailSubject = "Kelvo GAME USER MESSAGE";
    static constexpr std::string_view kLitStar = "Textures/Dialog/Star1";
    static constexpr std::string_view kUnlitStar = "Textures/Dialog/Star0";

    platform::Ref<platform::Text> title{};
    platform::Ref<platform::InputField> input{};
    // The row of star buttons.
    platform::Ref<platform::GameObject> startButtons{};
    // One picture per star, the first star first.
    std::vector<platform::Ref<platform::Image>> activeStars{};
    platform::Ref<platform::Button> rateButton{};
    platform::Ref<platform::Button> sendButton{};

    // "mailto:<address>?subject=<subject>&body=<message>", subject and message percent-encoded.
    static std::string MailLink(std::string_view address, std::string_view message);

    std::int32_t rate() const { return rate_; }
    std::int32_t StarCount() const { return static_cast<std::int32_t>(activeStars.size()); }
    bool IsMessageFormShown() const { return messageForm_; }

    void Start() override;

    // `starId` counts from 1 for the first star.
    void OnStartClicked(std::int32_t starId);
    void OnRateButtonClicked();
    void OnSendButtonClicked();
    void OnClickOutSide() { Hide(true); }

protected:
    void OnBackKey() override { OnClickOutSide(); }
    void OnDefaultKey() override;

private:
    void SetRate(std::int32_t rate);
    void ShowMessageForm();
    void PlayTap() const;
    static void OpenStorePage();
    static void SendMessage(const std::string& message);

    AudioManager* audioManager_ = nullptr;
    std::int32_t rate_ = 0;
    bool messageForm_ = false;
};

}  // namespace game
