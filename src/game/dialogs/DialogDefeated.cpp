/*
 * Sizes the defeat panel and turns the first Retry into one click report, then leaves the stored
 * action to run after the fade-out.
 */
#include "game/dialogs/DialogDefeated.h"

#include <utility>

#include "game/analytics/AnalyticsController.h"
#include "game/analytics/track/Category.h"
#include "game/monetisation/ShowAdsManager.h"

namespace game {

DialogDefeated& DialogDefeated::SetOnRetryCallback(Action action) {
    retryCallback_ = std::move(action);
    return *this;
}

void DialogDefeated::ShowWithBanner(platform::Canvas& canvas) {
    if (ShowAdsManager* ads = ShowAdsManager::Instance()) ads->ShowBanner();
    Show(canvas, true);
}

void DialogDefeated::Start() {
    SizePanel(dialog);
}

void DialogDefeated::OnRetryButtonClicked() {
    // The lock is not released again, so a second tap or Enter during the fade-out neither reports
    // nor queues anything.
    if (lockButton_) return;
    lockButton_ = true;
    AnalyticsController::GetInstance().TrackEventClick(Track::Category::DIALOG_LEVEL_FAIL, "Retry Button");
    OnDidHide(retryCallback_);
    Hide(true);
}

}  // namespace game
