#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/combat/IFightManager.h"
#include "vocabulary/SoldierState.h"
#include "platform/core/Ref.h"

namespace engine {

// Matches of dealers to receivers, for one stage of a fight (closing in, or fighting).
// Whether a match still holds is judged with the dealers' reach in FightState.
// Receivers are kept in the order they were created, and every reference is weak, so a
// receiver or dealer destroyed while matched only ends its matches.
class DefaultFightManager final : public IFightManager {
public:
    explicit DefaultFightManager(SoldierState fightState);

    void AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) override;
    void RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) override;
    std::int32_t GetNumOfDealer(const DamageReceiver& receiver) const override;
    // Receivers from the last to the first, and each one's dealers from the last matched to
    // the first.
    void ProcessFighting() override;

    SoldierState FightState() const { return fightState_; }
    // How many receivers have at least one match, or an emptied list not yet processed.
    std::size_t ReceiverCount() const { return matches_.size(); }

private:
    struct Match {
        platform::Ref<DamageReceiver> receiver;
        std::vector<platform::Ref<DamageDealer>> dealers;
    };
    using Key = unsigned long long;

    // Ends the matches of one receiver that no longer hold; drops the receiver once none is left.
    void Process(Key key);
    Match* Find(Key key);

    // Keyed by the receiver's instance id: unique for the run, so a destroyed receiver's key
    // is never reused, and ordered by creation.
    std::map<Key, Match> matches_;
    SoldierState fightState_;
};

}  // namespace engine
