#pragma once

#include <string>
#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace game {

// The mission briefing before a battle: a paper between two rollers that unrolls once shown
// (DoOpen), then closes, resuming the game, at the first tap anywhere. Taps while it unrolls
// are ignored. Enter and Esc count as that tap.
class DialogBeginGame final : public Dialog<DialogBeginGame> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::BeginGame;
    static constexpr float kOpenSeconds = 0.2f;
    // Where the hands end up, either side of the centre.
    static constexpr float kHandX = 250.0f;

    platform::Ref<platform::Text> title{};
    platform::Ref<platform::Text> description{};
    platform::Ref<platform::Transform> paper{};
    platform::Ref<platform::Transform> leftHand{};
    platform::Ref<platform::Transform> rightHand{};

    DialogBeginGame& SetTitle(std::string text);
    DialogBeginGame& SetDescription(std::string text);

    // Unrolls the paper and moves the hands apart over 0.2 s, in real time.
    void DoOpen();
    // Hides the dialog, resuming the game, at the next tween update.
    void DoClose();
    void OnClickOutSide();

    bool didOpen() const { return didOpen_; }

protected:
    void OnBackKey() override { OnClickOutSide(); }
    void OnDefaultKey() override { OnClickOutSide(); }

private:
    bool didOpen_ = false;
    bool opening_ = false;
    bool closing_ = false;
};

}  // namespace game
