/*
 * Builds a queue of units of one kind, one after another, and shows the wait on a button.
 * Initalize sets what is built and whom to tell, StartCreate opens the queue, and the updater's
 * steps count each unit down until the total reaches zero. Every finished unit, and a cancelled
 * queue, is reported through the done callback. The button is optional, and counting works the
 * same without it.
 */
#include "engine/strategy/Creating.h"

#include <utility>

#include "engine/strategy/ICreateButton.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine {

void Creating::Awake() {
    Updater& updater = RequireComponent<Updater>();
    pause_ = false;
    isCreating_ = false;
    // The updater may outlive this component, so its callback holds a reference, not `this`.
    const platform::Ref<Creating> self(this);
    updater.OnUpdate([self](float delta) {
        if (self) self->OnStep(delta);
    });
}

void Creating::Initalize(FactionType factionType, EntityType entityType, ICreateButton* createButton,
                         CreateDoneCallback createDoneCallback) {
    factionType_ = factionType;
    entityType_ = entityType;
    createButton_ = createButton;
    createDoneCallback_ = std::move(createDoneCallback);
    if (createButton) {
        progressRadial_ = createButton->GetProgress();
        // The counter text is looked for on the radial's first child; without one the total is
        // simply not shown.
        if (platform::Image* radial = progressRadial_.Get(); radial && radial->transform().childCount() > 0) {
            totalText_ = radial->transform().GetChild(0)->gameObject().GetComponent<platform::Text>();
        }
    }
    initialized_ = true;
}

void Creating::StartCreate(float seconds, std::int32_t total) {
    total_ = total;
    seconds_ = seconds;
    // A new queue starts paused: OnStep counts no time until the pause is lifted.
    pause_ = true;
    isCreating_ = true;
    timeProgress_ = 0.0f;
    if (ICreateButton* button = createButton_.Get()) {
        SetProgressShown(true);
        button->ShowCancelButton();
        if (platform::Image* radial = progressRadial_.Get()) radial->SetFillAmount(1.0f);
        ShowTotal();
    }
}

void Creating::AddWaitMore(std::int32_t more) {
    total_ += more;
    ShowTotal();
}

void Creating::RemoveWait(std::int32_t less) {
    total_ -= less;
    // With 3 waiting, removing 2 leaves 1 and goes on; removing 3 or more ends the queue and
    // reports it as cancelled.
    if (total_ > 0) {
        ShowTotal();
        return;
    }
    // The queue is closed before the report, because the callback may destroy this component.
    StopCreate();
    Report(true, true);
}

void Creating::StopCreate() {
    isCreating_ = false;
    if (ICreateButton* button = createButton_.Get()) {
        SetProgressShown(false);
        button->HideCancelButton();
    }
}

void Creating::OnStep(float delta) {
    if (!isCreating_ || pause_) return;
    timeProgress_ += delta;
    // The comparison is strict, so a step that lands exactly on the build time finishes the unit
    // only at the next one.
    if (timeProgress_ > seconds_) {
        --total_;
        // A step's excess over the build time is not carried into the next unit.
        timeProgress_ = 0.0f;
        if (total_ <= 0) {
            StopCreate();
            // The last unit also tells the receiver that this creator is no longer needed; earlier
            // units report false for that.
            Report(true, false);
            return;
        }
        ShowTotal();
        if (platform::Image* radial = progressRadial_.Get()) radial->SetFillAmount(1.0f);
        Report(false, false);
        return;
    }
    // The radial shows the time left: 2 seconds into a 5 second build it is filled to 0.6.
    if (platform::Image* radial = progressRadial_.Get()) radial->SetFillAmount((seconds_ - timeProgress_) / seconds_);
}

void Creating::ShowTotal() {
    if (platform::Text* text = totalText_.Get()) text->SetText(std::to_string(total_));
}

void Creating::Report(bool destroyCreator, bool cancel) {
    if (!createDoneCallback_) return;
    // A copy, because the callback may destroy this component and the function with it.
    const CreateDoneCallback callback = createDoneCallback_;
    callback(factionType_, entityType_, destroyCreator, cancel);
}

void Creating::SetProgressShown(bool shown) {
    if (platform::Image* radial = progressRadial_.Get()) radial->gameObject().SetActive(shown);
}

}  // namespace engine
