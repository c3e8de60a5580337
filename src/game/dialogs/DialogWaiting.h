#pragma once

#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"
#include "platform/core/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace game {

// Shown while something slow goes on (a scene loading, a purchase): a spinner turning once
// every 0.5 s, in real time, until the dialog is destroyed. It has no buttons.
class DialogWaiting final : public Dialog<DialogWaiting> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Waiting;
    static constexpr float kTurnSeconds = 0.5f;

    platform::Ref<platform::Transform> waitingRun{};

    void Start() override;

private:
    platform::Tween spin_;
};

}  // namespace game
