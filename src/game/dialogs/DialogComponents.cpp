#include "game/dialogs/DialogComponents.h"

#include <string>

#include <fmt/core.h>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogNotEnough.h"
#include "game/dialogs/DialogRate.h"
#include "game/dialogs/DialogWaiting.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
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
    RegisterDialog<DialogRate>("DialogRate")
        .Field("title", &DialogRate::title)
        .Field("input", &DialogRate::input)
        .Field("startButtons", &DialogRate::startButtons)
        .Field("activeStars", &DialogRate::activeStars)
        .Field("rateButton", &DialogRate::rateButton)
        .Field("sendButton", &DialogRate::sendButton);

    auto& handlers = platform::UIHandlers::Instance();
    handlers.Register<DialogNotEnough>("DialogNotEnough")
        .Handler("OnOkButtonClicked", &DialogNotEnough::OnOkButtonClicked)
        .Handler("OnClickOutSide", &DialogNotEnough::OnClickOutSide);
    // Each star button passes its number, 1 for the first.
    auto rate = handlers.Register<DialogRate>("DialogRate");
    rate.Handler("OnRateButtonClicked", &DialogRate::OnRateButtonClicked)
        .Handler("OnSendButtonClicked", &DialogRate::OnSendButtonClicked)
        .Handler("OnClickOutSide", &DialogRate::OnClickOutSide);
    for (std::int32_t star = 1; star <= DialogRate::kMaxStars; ++star) {
        rate.Handler(fmt::format("OnStartClicked{}", star), [star](DialogRate& dialog) { dialog.OnStartClicked(star); });
    }
}

}  // namespace game
