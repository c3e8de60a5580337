#pragma once

#include <functional>
#include <string_view>

#include "game/dialogs/Dialog.h"
#include "game/dialogs/DialogTemplates.h"

namespace game {

// Asks before the game is left from the menu: Quit (or Enter) leaves, Stay (or Esc, or a tap
// outside) closes the question. Each acts once.
class DialogQuit final : public Dialog<DialogQuit> {
public:
    static constexpr std::string_view kTemplate = DialogTemplates::Quit;

    DialogQuit& SetOnQuit(Action quit);

    void OnQuitButtonClicked();
    void OnStayButtonClicked();

protected:
    void OnBackKey() override { OnStayButtonClicked(); }
    void OnDefaultKey() override { OnQuitButtonClicked(); }

private:
    Action quit_{};
    bool answered_ = false;
};

}  // namespace game
