#include "game/dialogs/DialogDefeated_EndTime.h"

#include "platform/core/Engine.h"
#include "platform/scene/SceneManager.h"

namespace game {

void DialogDefeated_EndTime::OnRetryButtonClicked() {
    // A hiding dialog takes no more taps, so the scene is asked for once.
    if (IsHiding()) return;
    platform::Engine::Current().scenes().LoadScene(kLevelScene);
    Hide(true);
}

}  // namespace game
