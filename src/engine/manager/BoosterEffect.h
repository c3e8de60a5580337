#pragma once

namespace engine {

// One booster switch of a side: its strength and whether it is on.
class BoosterEffect final {
public:
    // Made by switching it on.
    explicit BoosterEffect(int amount) : Amount(amount) {}

    // Switches it on again with a new strength.
    void SetEnable(int amount) {
        Enable = true;
        Amount = amount;
    }

    // What the strength means depends on the effect (a multiplier, a bonus).
    int Amount = 0;
    bool Enable = true;
};

}  // namespace engine
