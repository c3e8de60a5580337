/*
 * Starts one endless tween on the spinner and links it to the dialog, so that it ends with it.
 */
#include "game/dialogs/DialogWaiting.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenManager.h"

namespace game {

// Throws before the unset spinner would be dereferenced. Incremental loops add up, so two turns
// reach -720 degrees, and unscaled time keeps it turning while the game is paused.
void DialogWaiting::Start() {
    if (!waitingRun) throw std::logic_error(fmt::format("dialog \"{}\": no spinner (waitingRun) to turn", gameObject().name()));
    // Clockwise on the screen, each turn continuing from where the last one ended.
    spin_ = platform::Engine::Current()
                .tweens()
                .RotateLocal(*waitingRun, {0.0f, 0.0f, -360.0f}, kTurnSeconds)
                .SetRelative()
                .SetEase(platform::Ease::Linear)
                .SetLoops(-1, platform::LoopType::Incremental)
                .SetUpdate(true)
                .SetLink(platform::Ref<platform::Object>(this));
}

}  // namespace game
