/*
 * Tracks an entity's damage as a running total against a maximum, and shows its bar for a while
 * after a hit or heal. The updater callbacks set up in Awake drive it: joining the world clears
 * the damage and hides the bar, and each step counts towards hiding it again.
 */
#include "engine/combat/Health.h"

#include <algorithm>
#include <cmath>

#include "engine/combat/CombatSounds.h"
#include "engine/combat/FactionComponent.h"
#include "engine/combat/HealthBar.h"
#include "engine/world/BattleServices.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

namespace engine {

void Health::Awake() {
    Updater& updater = RequireComponent<Updater>();
    // The updater may outlive this component, so its callbacks hold a reference, not `this`.
    const platform::Ref<Health> self(this);
    updater.OnBegin([self] {
        if (self) self->OnJoinWorld();
    });
    updater.OnUpdate([self](float delta) {
        if (self) self->OnStep(delta);
    });
}

float Health::Value() const { return std::max(0.0f, maxValue_ - takenDamage_); }

void Health::TakeDamage(float damage) {
    takenDamage_ += damage;
    // Damage equal to the maximum already incapacitates. The total is not capped here, so Value()
    // does the clamping: 130 taken of 100 gives 0, and a heal of 20 after that still gives 0.
    if (maxValue_ <= takenDamage_) {
        if (incapacitatedCallback_) incapacitatedCallback_();
        if (HealthBar* bar = Bar()) bar->gameObject().SetActive(false);
        return;
    }
    UpdateBarProgress();
    ShowBar();
}

bool Health::GiveHealth(float health) {
    // An unhurt unit refuses the heal, and its bar stays as it was.
    if (platform::Mathf::Approximately(takenDamage_, 0.0f)) return false;
    takenDamage_ = std::max(takenDamage_ - health, 0.0f);
    UpdateBarProgress();
    ShowBar();
    return true;
}

void Health::SoundBreak() {
    const std::int32_t tenths = TenthsLost();
    // One sound plays per call, however many tenths were crossed, and none for a tenth already
    // reached.
    if (tenths <= soundLabel_) return;
    CombatSounds::PlayBroken(BattleServices::Of(EntityManager(), "Health").Audio(), transform());
    soundLabel_ = tenths;
}

std::int32_t Health::TenthsLost() const {
    const auto tenth = static_cast<std::int32_t>(maxValue_) / 10;
    // Both values are cut to whole numbers first: with a maximum of 95 a tenth is 9, so 20 taken
    // counts as 2.
    if (tenth > 0) return static_cast<std::int32_t>(takenDamage_) / tenth;
    // Below a maximum of 10 a whole tenth is less than one point, so count real tenths.
    if (maxValue_ <= 0.0f) return 0;
    // With a maximum of 5 and 2 taken this gives 4.
    return static_cast<std::int32_t>(std::floor(takenDamage_ * 10.0f / maxValue_));
}

void Health::OnJoinWorld() {
    if (HealthBar* bar = Bar()) {
        const auto* faction = gameObject().GetComponent<FactionComponent>();
        bar->SetFaction(faction ? faction->Faction() : FactionType::Unknown);
    }
    takenDamage_ = 0.0f;
    HideBar();
}

void Health::OnStep(float delta) {
    if (!isShowBar_) return;
    timeHideBarProgress_ += delta;
    if (timeHideBarProgress_ >= TimeToHideBar) HideBar();
}

void Health::ShowBar() {
    isShowBar_ = true;
    timeHideBarProgress_ = 0.0f;
    if (HealthBar* bar = Bar()) bar->gameObject().SetActive(true);
}

void Health::HideBar() {
    isShowBar_ = false;
    if (HealthBar* bar = Bar()) bar->gameObject().SetActive(false);
}

void Health::UpdateBarProgress() {
    if (HealthBar* bar = Bar()) bar->SetProgress(maxValue_ > 0.0f ? Value() / maxValue_ : 0.0f);
}

}  // namespace engine
