/*
 * Settles the quit question with the first answer, which locks both buttons. Quit runs the given
 * action without hiding the dialog, while Stay hides it and resumes the game.
 */
#include "game/dialogs/DialogQuit.h"

#include <utility>

#include "services/Audio.h"
#include "services/ScreenSound.h"

namespace game {

DialogQuit& DialogQuit::SetOnQuit(Action quit) {
    quit_ = std::move(quit);
    return *this;
}

void DialogQuit::OnQuitButtonClicked() {
    if (answered_) return;
    answered_ = true;
    PlayScreenSound(Audio::Tap);
    if (quit_) quit_();
}

void DialogQuit::OnStayButtonClicked() {
    if (answered_) return;
    answered_ = true;
    PlayScreenSound(Audio::Tap);
    Hide(true);
}

}  // namespace game
