/*
 * Writes, shows and closes a one-button notice. Notify runs these steps in order on a new dialog,
 * and the first OK locks out later ones.
 */
#include "game/dialogs/DialogNotEnough.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace game {

DialogNotEnough& DialogNotEnough::SetDiscription(std::string text) {
    if (!Description) {
        throw std::logic_error(fmt::format("dialog \"{}\": no Description text to write", gameObject().name()));
    }
    Description->SetText(std::move(text));
    return *this;
}

DialogNotEnough& DialogNotEnough::Notify(platform::Canvas& canvas, std::string text, std::function<void()> then) {
    DialogNotEnough& notice = Create();
    // Written before Show, so a template without a Description throws before the notice is shown.
    notice.SetDiscription(std::move(text));
    notice.Show(canvas, true);
    if (then) notice.OnDidHide(std::move(then));
    return notice;
}

void DialogNotEnough::OnOkButtonClicked() {
    if (isClicked_) return;
    isClicked_ = true;
    Hide(false);
}

}  // namespace game
