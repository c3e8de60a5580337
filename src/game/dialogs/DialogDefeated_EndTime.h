#pragma once

#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"

namespace game {

// The time mode's clock has run out. Retry plays the level again at once: the battle scene is
// loaded afresh, with no loading screen and no cost, and the dialog fades out meanwhile. Enter
// is Retry.
class DialogDefeated_EndTime final : public Dialog<DialogDefeated_EndTime> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::DefeatedEndTime;
    static constexpr std::string_view kLevelScene = "LevelScene";

    void OnRetryButtonClicked();

protected:
    void OnDefaultKey() override { OnRetryButtonClicked(); }
};

}  // namespace game
