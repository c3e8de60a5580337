#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/strategy/IBooster.h"
#include "engine/world/EntityComponent.h"
#include "vocabulary/EntityType.h"
#include "vocabulary/IDBooster.h"

namespace engine {

// The battle's running booster timers, at most one per (booster kind, effect), advanced every
// battle step. Firing a kind again while its effect runs lengthens that timer by one more
// duration; once ended, a timer is started afresh with the target and amount it was made with.
//
// Needs an Updater on its object when created.
class Boostable final : public EntityComponent {
public:
    using BoostCallback = std::function<void(IDBooster, EntityType, std::int32_t amount)>;
    using TimeEndCallback = std::function<void(IDBooster, EntityType)>;
    using ProcessCallback = std::function<void(BoosterType, float progress)>;

    // Kept in the order entries were made, which is the order timers are advanced in.
    using EffectBoosters = std::vector<std::pair<IDBooster, std::shared_ptr<IBooster>>>;
    using BoosterTable = std::vector<std::pair<BoosterType, EffectBoosters>>;

    void Awake() override;

    // Starts the (kind, effect) timer for `timeEffect` seconds, or lengthens it while it runs.
    void ApplyBooster(BoosterType boosterType, IDBooster idBooster, EntityType entityType, std::int32_t amount,
                      std::int32_t timeEffect);
    // Stops the timer without reporting its end; nothing happens when there is none.
    void StopBooster(BoosterType boosterType, IDBooster idBooster);

    void SetBoostCallback(BoostCallback callback) { boostCallback_ = std::move(callback); }
    void SetTimeEndCallback(TimeEndCallback callback) { timeEndCallback_ = std::move(callback); }
    void setProcessCallback(ProcessCallback callback) { processCallback_ = std::move(callback); }

    const BoosterTable& Boosters() const { return boosters_; }
    void SetBoosters(BoosterTable boosters) { boosters_ = std::move(boosters); }
    // Null when the kind never started that effect.
    IBooster* FindBooster(BoosterType boosterType, IDBooster idBooster) const;

    // False when there was no Updater to advance the timers with.
    bool IsUpdated() const { return isUpdated_; }

    // One battle step of `delta` seconds for every timer.
    void ProcessUpdate(float delta);

private:
    void Boost(BoosterType boosterType, IDBooster idBooster, EntityType entityType, std::int32_t amount);
    void EndBoost(BoosterType boosterType, IDBooster idBooster, EntityType entityType);
    void Process(BoosterType boosterType, float value);

    BoosterTable boosters_;
    BoostCallback boostCallback_{};
    TimeEndCallback timeEndCallback_{};
    ProcessCallback processCallback_{};
    bool isUpdated_ = false;
};

}  // namespace engine
