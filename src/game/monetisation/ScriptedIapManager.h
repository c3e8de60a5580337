#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "game/monetisation/IapManager.h"

namespace game {

class StoreManager;

// A purchase service for testing the gem shop's two endings on the desktop: it is ready at
// once, prices each product at the money price of its package in "iap_config", and answers
// every purchase and restore one frame after it is asked, all with the one outcome it was made
// with. Like a connected service it holds at most one purchase pending: a second purchase
// asked meanwhile, or one of an item that is no product, fails at once.
class ScriptedIapManager final : public IapManager {
public:
    enum class Outcome { Succeed, Fail };

    ScriptedIapManager(Outcome outcome, std::shared_ptr<StoreManager> storeManager);

    // "succeed" or "fail"; empty for any other text.
    static std::optional<Outcome> ParseOutcome(std::string_view text);

    platform::Task<bool> Initialize() override;
    // "$0.99" for a package priced 0.99; "" for FreeGemAds, a package without a price, or
    // before the store manager has read its packages.
    std::string GetItemPrice(IapItem item) const override;
    platform::Task<bool> Purchase(IapItem item) override;
    platform::Task<bool> RestoreTransactions() override;

    Outcome outcome() const { return outcome_; }
    bool IsPurchasePending() const { return pending_->has_value(); }

private:
    using Pending = std::optional<platform::TaskCompletionSource<bool>>;

    Outcome outcome_;
    std::shared_ptr<StoreManager> storeManager_;
    // Shared with the answer on its way, which may arrive after this manager is gone.
    std::shared_ptr<Pending> pending_ = std::make_shared<Pending>();
};

}  // namespace game
