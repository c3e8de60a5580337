#pragma once

#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"

namespace game {

// A short notice that the enemy's reinforcements are coming. It has no buttons and lets taps
// through to the battle; whoever shows it hides it again.
class DialogReinforcements final : public Dialog<DialogReinforcements> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Reinforcements;
};

}  // namespace game
