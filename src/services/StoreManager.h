#pragma once

#include <cstdint>
#include <functional>

#include "services/ElementShop.h"
#include "services/IService.h"
#include "services/RegisterService.h"
#include "services/StoreDialog.h"

namespace game {

// The player's wallet and flags (coins, gems, the flat damage bonus, ads removed, rating
// given) and the shop packages of "iap_config". Every change is saved at once.
class StoreManager : public IService {
public:
    static constexpr RegisterService Registration{"StoreManager"};

    // Called with the new count.
    using ChangeCallback = std::function<void(std::int32_t)>;

    // Writing a different value stores it, calls every coin (gem) callback once with it, and
    // then saves; writing the current value does nothing.
    virtual std::int32_t Coins() const = 0;
    virtual void SetCoins(std::int32_t value) = 0;
    virtual std::int32_t Gems() const = 0;
    virtual void SetGems(std::int32_t value) = 0;

    // Writing a different value saves; no callbacks.
    virtual std::int32_t BonusDamage() const = 0;
    virtual void SetBonusDamage(std::int32_t value) = 0;
    virtual bool NoAds() const = 0;
    virtual void SetNoAds(bool value) = 0;
    virtual bool IsHadRating() const = 0;
    virtual void SetIsHadRating(bool value) = 0;

    // Package `index` (from 0, in display order) of the gems or coins shop. Throws
    // std::out_of_range when the shop or the package does not exist.
    virtual const ElementShop& GetGemsPackage(std::int32_t index) const = 0;
    virtual const ElementShop& GetCoinsPackage(std::int32_t index) const = 0;

    // Registers or replaces the callback of `dialog`; an empty callback removes it. A callback
    // may remove callbacks while it runs (those removed are not called any more); one it
    // adds for a dialog that had none is called from the next change on.
    virtual void SetOnGemChanged(StoreDialog dialog, ChangeCallback callback) = 0;
    virtual void SetOnCoinsChanged(StoreDialog dialog, ChangeCallback callback) = 0;
    virtual void RemoveOnGemsChanged(StoreDialog dialog) = 0;
    virtual void RemoveOnCoinsChanged(StoreDialog dialog) = 0;
};

}  // namespace game
