#pragma once

#include <cstdint>

namespace engine {

class DamageDealer;
class DamageReceiver;

// Remembers which damage dealers are matched to which receiver, and ends matches that can no
// longer go on. A match ends by the dealer's RemoveReceiver, which runs its stop-fight callback.
class IFightManager {
public:
    virtual ~IFightManager() = default;

    // A dealer is matched to a receiver at most once.
    virtual void AddNewMatch(DamageReceiver& receiver, DamageDealer& dealer) = 0;
    // Runs no callback.
    virtual void RemoveMatch(DamageReceiver& receiver, DamageDealer& dealer) = 0;
    // How many dealers are matched to the receiver.
    virtual std::int32_t GetNumOfDealer(const DamageReceiver& receiver) const = 0;
    // Once per battle step: ends every match whose receiver died or went to its rear area, or
    // whose dealer died or can no longer reach. Stop-fight callbacks run inside and may change
    // the matches.
    virtual void ProcessFighting() = 0;
};

}  // namespace engine
