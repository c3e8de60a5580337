#include "game/dialogs/DialogQuit.h"

#include <utility>

#include "services/Audio.h"
#include "services/AudioManager.h"
#include "services/ServiceLocator.h"

namespace game {

DialogQuit& DialogQuit::SetOnQuit(Action quit) {
    quit_ = std::move(quit);
    return *this;
}

void DialogQuit::OnQuitButtonClicked() {
    if (answered_) return;
    answered_ = true;
    ServiceLocator::Resolve<AudioManager>().PlaySound(Audio::Tap, nullptr);
    if (quit_) quit_();
}

void DialogQuit::OnStayButtonClicked() {
    if (answered_) return;
    answered_ = true;
    ServiceLocator::Resolve<AudioManager>().PlaySound(Audio::Tap, nullptr);
    Hide(true);
}

}  // namespace game
