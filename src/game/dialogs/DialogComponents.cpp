#include "game/dialogs/DialogComponents.h"

#include <string>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogWaiting.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace game {
namespace {

// Every dialog's template names the canvas group it fades.
template <class T>
auto RegisterDialog(const std::string& name) {
    return platform::ComponentRegistry::Instance().Register<T>(name).Field("canvasGroup", &DialogBase::SetCanvasGroup);
}

}  // namespace

void RegisterDialogComponents() {
    RegisterDialog<DialogNotEnough>("DialogNotEnough").Field("Description", &DialogNotEnough::Description);
    RegisterDialog<DialogWaiting>("DialogWaiting").Field("waitingRun", &DialogWaiting::waitingRun);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
}

}  // namespace game
