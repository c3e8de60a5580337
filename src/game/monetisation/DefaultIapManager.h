#pragma once

#include <memory>
#include <optional>

#include "game/monetisation/IStoreListener.h"
#include "game/monetisation/IapManager.h"

namespace game {

class IExtensionProvider;
class IStoreController;
class StoreManager;

// The purchase manager of this game, which never opens a connection to a platform purchase
// service: Initialize reports false at once and every purchase and restore reports false.
// It still carries the listener side, so that a service connected to it later delivers its
// outcomes the way the shop expects: at most one purchase pending at a time, each completed by
// ProcessPurchase (true) or OnPurchaseFailed (false).
class DefaultIapManager final : public IapManager, public IStoreListener {
public:
    explicit DefaultIapManager(std::shared_ptr<StoreManager> storeManager);

    // Finishes at once with false and asks nothing of any purchase service; later calls return
    // the same task.
    platform::Task<bool> Initialize() override;
    std::string GetItemPrice(IapItem item) const override;
    platform::Task<bool> Purchase(IapItem item) override;
    // There is no restore in this game: finishes at once with false.
    platform::Task<bool> RestoreTransactions() override;

    // A connection was made: purchases go to `controller` from now on.
    void OnInitialized(std::shared_ptr<IStoreController> controller,
                       std::shared_ptr<IExtensionProvider> extensions) override;
    void OnInitializeFailed(std::string_view error) override;
    // Completes the pending purchase with true, if there is one; always Complete, so nothing is
    // left pending with the service.
    PurchaseProcessingResult ProcessPurchase(std::string_view productId) override;
    // Completes the pending purchase with false, if there is one.
    void OnPurchaseFailed(std::string_view productId, std::string_view reason) override;

private:
    std::shared_ptr<IStoreController> storeController_;
    std::shared_ptr<IExtensionProvider> extensionProvider_;
    bool initialized_ = false;
    std::optional<platform::Task<bool>> initializationTask_;
    // Set only while a connection is being opened, which this manager never does.
    std::optional<platform::TaskCompletionSource<bool>> initializationTcs_;
    std::optional<platform::TaskCompletionSource<bool>> purchaseTcs_;
    // Kept for the purchase effects a connected shop may need; this manager never changes it.
    std::shared_ptr<StoreManager> storeManager_;
};

}  // namespace game
