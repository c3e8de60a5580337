#pragma once

#include <cstdint>
#include <functional>

#include "engine/world/EntityComponent.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/FactionType.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace engine {

class ICreateButton;

// Counts down the build time of the units of one kind ordered by one side, in battle steps,
// and reports every finished unit. A new timer is held until resumed; the battle's production
// queue resumes only the timer at its head, so each side builds one unit at a time.
//
// Needs an Updater on its object when it is created.
class Creating final : public EntityComponent {
public:
    // A finished unit (cancel false), or the cancellation of the last ordered one (cancel and
    // destroyCreator true). destroyCreator: nothing more of the kind is ordered. The callback
    // may destroy this timer's object; nothing here touches it after a report.
    using CreateDoneCallback =
        std::function<void(FactionType factionType, EntityType entityType, bool destroyCreator, bool cancel)>;

    void Awake() override;

    // `createButton` may be null (the enemy's timers have none); the timer then shows nothing.
    void Initalize(FactionType factionType, EntityType entityType, ICreateButton* createButton,
                   CreateDoneCallback createDoneCallback);

    // Starts `total` units of `seconds` each from zero progress, held until Resume.
    void StartCreate(float seconds, std::int32_t total);
    void Pause() { pause_ = true; }
    void Resume() { pause_ = false; }
    void AddWaitMore(std::int32_t more);
    // Cancels `less` units; cancelling the last one stops the timer and reports it.
    void RemoveWait(std::int32_t less);
    void StopCreate();

    bool IsCreating() const { return isCreating_; }
    bool IsPaused() const { return pause_; }
    // Seconds built of the current unit.
    float TimeProgress() const { return timeProgress_; }
    // Build time of one unit, in seconds.
    float Seconds() const { return seconds_; }
    // Units still ordered.
    std::int32_t Total() const { return total_; }
    bool Initialized() const { return initialized_; }
    FactionType Faction() const { return factionType_; }
    EntityType Kind() const { return entityType_; }
    // Null until Initalize is given a button with a progress image.
    platform::Image* ProgressRadial() const { return progressRadial_.Get(); }
    platform::Text* TotalText() const { return totalText_.Get(); }

private:
    void OnStep(float delta);
    void ShowTotal();
    void Report(bool destroyCreator, bool cancel);
    void SetProgressShown(bool shown);

    bool isCreating_ = false;
    float timeProgress_ = 0.0f;
    bool pause_ = false;
    float seconds_ = 0.0f;
    std::int32_t total_ = 0;
    CreateDoneCallback createDoneCallback_{};
    FactionType factionType_ = FactionType::Unknown;
    EntityType entityType_ = EntityType::Unknown;
    platform::Ref<ICreateButton> createButton_{};
    platform::Ref<platform::Text> totalText_{};
    platform::Ref<platform::Image> progressRadial_{};
    bool initialized_ = false;
};

}  // namespace engine
