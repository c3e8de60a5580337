#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "engine/components/KillTrigger.h"

namespace engine {

// Gives a fallen unit's place in the army's size count back.
class CountDown final : public KillTrigger {
public:
    // Receives the change of the count, -1.
    using Callback = std::function<void(std::int32_t change)>;

    // Set by the battle on Ally units; Enemy units carry none.
    const Callback& SoldierCountCallback() const { return soldierCountCallback_; }
    void SetSoldierCountCallback(Callback callback) { soldierCountCallback_ = std::move(callback); }

    void Trigger() override;

private:
    Callback soldierCountCallback_{};
};

}  // namespace engine
