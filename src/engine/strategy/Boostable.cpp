/*
 * Runs timed boosters and passes their start, progress and end on to the owner's callbacks. Awake
 * hooks ProcessUpdate to the Updater, which drives the timers; ApplyBooster starts, restarts or
 * lengthens one, and its reports come back through Boost, Process and EndBoost. Stopping a timer
 * leaves its entry in the table, where the next ApplyBooster finds it again.
 */
#include "engine/strategy/Boostable.h"

#include <algorithm>

#include "engine/strategy/AutoCountDown.h"
#include "engine/strategy/CountDownBooster.h"
#include "engine/world/Updater.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace engine {

void Boostable::Awake() {
    auto* updater = gameObject().GetComponent<Updater>();
    // Without an Updater isUpdated_ stays false, and timers advance only when ProcessUpdate is
    // called directly.
    if (!updater) return;
    // The Updater keeps the lambda, so it holds a checked reference and does nothing once this
    // component is destroyed.
    const platform::Ref<Boostable> self(this);
    updater->OnUpdate([self](float delta) {
        if (self) self->ProcessUpdate(delta);
    });
    isUpdated_ = true;
}

IBooster* Boostable::FindBooster(BoosterType boosterType, IDBooster idBooster) const {
    const auto kind = std::find_if(boosters_.begin(), boosters_.end(),
                                   [boosterType](const auto& entry) { return entry.first == boosterType; });
    if (kind == boosters_.end()) return nullptr;
    const auto effect = std::find_if(kind->second.begin(), kind->second.end(),
                                     [idBooster](const auto& entry) { return entry.first == idBooster; });
    return effect != kind->second.end() ? effect->second.get() : nullptr;
}

void Boostable::ApplyBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType, std::int32_t amount,
                             std::int32_t timeEffect) {
    const float seconds = static_cast<float>(timeEffect);
    if (IBooster* booster = FindBooster(boosterType, idBooster)) {
        // An existing timer takes only the new duration; entityType and amount are ignored on this
        // path.
        if (booster->IsCounting()) {
            booster->ExpanseTime(seconds);
        } else {
            booster->ResetTime(seconds);
            booster->BeginBoost();
        }
        return;
    }

    auto booster = std::make_shared<CountDownBooster>(boosterType, idBooster, std::make_unique<AutoCountDown>(seconds),
                                                      entityType, amount);
    // The timers may outlive this component inside a caller's copy of the table.
    const platform::Ref<Boostable> self(this);
    booster->SetBoostCallback([self](BoosterType kind, IDBooster effect, EntityType target, std::int32_t strength) {
        if (self) self->Boost(kind, effect, target, strength);
    });
    booster->SetTimeEndCallback([self](BoosterType kind, IDBooster effect, EntityType target) {
        if (self) self->EndBoost(kind, effect, target);
    });
    booster->SetProcessCallbackk([self](BoosterType kind, float value) {
        if (self) self->Process(kind, value);
    });
    // The callbacks are set first, so whatever BeginBoost reports reaches this component. The
    // timer is not in the table yet, so FindBooster does not see it during this call.
    booster->BeginBoost();

    // Searched only after BeginBoost, because a callback that fires another booster can grow the
    // table and invalidate an iterator found earlier.
    auto kind = std::find_if(boosters_.begin(), boosters_.end(),
                             [boosterType](const auto& entry) { return entry.first == boosterType; });
    if (kind == boosters_.end()) kind = boosters_.insert(boosters_.end(), {boosterType, EffectBoosters{}});
    kind->second.emplace_back(idBooster, std::move(booster));
}

void Boostable::StopBooster(BoosterType boosterType, IDBooster idBooster) {
    if (IBooster* booster = FindBooster(boosterType, idBooster)) booster->EndBoost();
}

void Boostable::ProcessUpdate(float delta) {
    // Indices and held copies, because a report may fire a booster and so add to the table
    // while it is walked.
    const std::size_t kinds = boosters_.size();
    // The count is taken up front, so kinds added during the walk wait for the next step. The
    // second test covers a table made shorter by SetBoosters from a callback.
    for (std::size_t i = 0; i < kinds && i < boosters_.size(); ++i) {
        const std::size_t effects = boosters_[i].second.size();
        for (std::size_t j = 0; j < effects && j < boosters_[i].second.size(); ++j) {
            // The copy keeps the booster alive through Update even if a callback replaces the
            // table.
            const std::shared_ptr<IBooster> booster = boosters_[i].second[j].second;
            if (booster) booster->Update(delta);
        }
    }
}

void Boostable::Boost(BoosterType /*boosterType*/, IDBooster idBooster, EntityType entityType, std::int32_t amount) {
    if (boostCallback_) boostCallback_(idBooster, entityType, amount);
}

void Boostable::EndBoost(BoosterType boosterType, IDBooster idBooster, EntityType entityType) {
    // Stopping comes before the report, so a listener that fires the same booster again does not
    // have its new run stopped here.
    StopBooster(boosterType, idBooster);
    if (timeEndCallback_) timeEndCallback_(idBooster, entityType);
}

// The effect is not passed on, so two running effects of one kind report progress under the same
// kind.
void Boostable::Process(BoosterType boosterType, float value) {
    if (processCallback_) processCallback_(boosterType, value);
}

}  // namespace engine
