#pragma once

#include <map>
#include <memory>
#include <optional>

#include "services/IAPConfig.h"
#include "services/SavedRecord.h"
#include "services/StoreManager.h"

namespace game {

class ConfigManager;
class DataManager;

// Keeps its record under "store_manager" as
// {"Coins":5000,"Gems":0,"BonusDamage":0,"NoAds":false,"IsHadRating":false}.
class DefaultStoreManager final : public StoreManager {
public:
    struct Data {
        std::int32_t Coins = 0;
        std::int32_t Gems = 0;
        std::int32_t BonusDamage = 0;
        bool NoAds = false;
        bool IsHadRating = false;
    };

    static constexpr std::string_view Key = "store_manager";

    DefaultStoreManager(std::shared_ptr<DataManager> dataManager, std::shared_ptr<ConfigManager> configManager);

    // The first call empties the callbacks, reads "iap_config" and loads the record (a new
    // player starts with begin_coins and begin_gems of "general_config"); later calls return the
    // same task. Fails when either document cannot be read; a damaged record does not fail it.
    platform::Task<bool> Initialize() override;

    std::int32_t Coins() const override { return data_.Coins; }
    void SetCoins(std::int32_t value) override;
    std::int32_t Gems() const override { return data_.Gems; }
    void SetGems(std::int32_t value) override;
    std::int32_t BonusDamage() const override { return data_.BonusDamage; }
    void SetBonusDamage(std::int32_t value) override;
    bool NoAds() const override { return data_.NoAds; }
    void SetNoAds(bool value) override;
    bool IsHadRating() const override { return data_.IsHadRating; }
    void SetIsHadRating(bool value) override;

    const ElementShop& GetGemsPackage(std::int32_t index) const override;
    const ElementShop& GetCoinsPackage(std::int32_t index) const override;

    void SetOnGemChanged(StoreDialog dialog, ChangeCallback callback) override;
    void SetOnCoinsChanged(StoreDialog dialog, ChangeCallback callback) override;
    void RemoveOnGemsChanged(StoreDialog dialog) override;
    void RemoveOnCoinsChanged(StoreDialog dialog) override;

private:
    using Callbacks = std::map<StoreDialog, ChangeCallback>;

    void LoadData();
    void SaveData() const;
    const ElementShop& Package(ShopType type, std::int32_t index) const;
    static void Notify(Callbacks& callbacks, std::int32_t value);
    static void SetCallback(Callbacks& callbacks, StoreDialog dialog, ChangeCallback callback);

    SavedRecord record_;
    std::shared_ptr<ConfigManager> configManager_;
    std::optional<platform::Task<bool>> initializationTask_;
    Data data_;
    Callbacks onGemsChangeCallback_;
    Callbacks onCoinsChangeCallback_;
    IAPConfig iapConfig_;
};

}  // namespace game
