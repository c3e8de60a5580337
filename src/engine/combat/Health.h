#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/world/EntityComponent.h"
#include "platform/core/Ref.h"

namespace engine {

class HealthBar;

// An entity's health: the damage it has taken against its maximum, its bar, and the report
// that it is incapacitated. Needs an Updater on the same object (registered in Awake): the
// damage is cleared and the bar hidden each time the entity joins the world, and the bar
// hides itself TimeToHideBar seconds after the last hit or heal.
class Health final : public EntityComponent {
public:
    using IncapacitatedCallback = std::function<void()>;

    // Seconds a bar stays up after the last hit or heal.
    static constexpr float TimeToHideBar = 2.0f;

    void Awake() override;

    // Null when the entity has no bar or it was destroyed.
    HealthBar* Bar() const { return bar_.Get(); }
    void SetBar(platform::Ref<HealthBar> bar) { bar_ = std::move(bar); }

    float MaxHealth() const { return maxValue_; }
    void SetMaxHealth(float value) { maxValue_ = value; }
    // What is left, never below 0.
    float Value() const;
    // What is left, unclamped: below 0 once overkilled, above the maximum once overhealed.
    float GetCurrentHealth() const { return maxValue_ - takenDamage_; }
    float GetMaxHealth() const { return maxValue_; }
    // May be negative after negative damage.
    float TakenDamage() const { return takenDamage_; }
    bool HealthIsFull() const { return takenDamage_ <= 0.0f; }

    // Run on every hit that leaves the damage at or above the maximum, not only the first:
    // the owners' death paths end in KillMe, which acts once per life.
    void SetOnIncapacitated(IncapacitatedCallback callback) { incapacitatedCallback_ = std::move(callback); }

    // Negative damage heals without limit (overheal).
    void TakeDamage(float damage);
    // Heals without going past the maximum; false, changing nothing, when nothing is missing.
    bool GiveHealth(float health);
    // Plays the breaking sound once for every further tenth of the maximum lost.
    void SoundBreak();

    bool IsShowBar() const { return isShowBar_; }
    float TimeHideBarProgress() const { return timeHideBarProgress_; }
    // Tenths of the maximum already announced by SoundBreak.
    std::int32_t SoundLabel() const { return soundLabel_; }

private:
    void OnJoinWorld();
    void OnStep(float delta);
    void ShowBar();
    void HideBar();
    void UpdateBarProgress();
    // How many tenths of the maximum the damage taken amounts to, whole tenths only.
    std::int32_t TenthsLost() const;

    platform::Ref<HealthBar> bar_{};
    float maxValue_ = 0.0f;
    float takenDamage_ = 0.0f;
    IncapacitatedCallback incapacitatedCallback_{};
    bool isShowBar_ = false;
    float timeHideBarProgress_ = 0.0f;
    std::int32_t soundLabel_ = 0;
};

}  // namespace engine
