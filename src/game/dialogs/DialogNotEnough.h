#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"

namespace platform {
class Canvas;
class Text;
}  // namespace platform

namespace game {

// A notice of a shortage or a failure ("Not Enough\nCoins", "Purchase Fail") with one OK
// button. OK hides it without resuming the game (the opener decides about that), and acts
// once; a tap outside the panel, or Esc, does nothing: the notice must be acknowledged.
class DialogNotEnough final : public Dialog<DialogNotEnough> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::NotEnough;
    // The shortages every screen reports alike.
    static constexpr const char* kNotEnoughCoins = "Not Enough\nCoins";
    static constexpr const char* kNotEnoughGems = "Not Enough\nGems";

    platform::Ref<platform::Text> Description{};

    DialogNotEnough& SetDiscription(std::string text);
    // A new notice saying `text`, shown over `canvas` and holding the game paused; `then`, when
    // given, runs once the notice has been acknowledged and has gone.
    static DialogNotEnough& Notify(platform::Canvas& canvas, std::string text, std::function<void()> then = {});

    void OnOkButtonClicked();
    void OnClickOutSide() {}

    bool isClicked() const { return isClicked_; }

protected:
    void OnDefaultKey() override { OnOkButtonClicked(); }

private:
    bool isClicked_ = false;
};

}  // namespace game
