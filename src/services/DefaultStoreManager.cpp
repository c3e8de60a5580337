/*
 * Holds the player's coins, gems, damage bonus and two flags, and serves the shop packages read
 * from configuration. Initialize clears the callbacks, parses the shops and then loads the record,
 * so it must run before packages are requested, and a callback registered earlier is dropped. A
 * setter ignores an equal value; otherwise it changes data_ and saves the whole record. The coin
 * and gem setters also notify their callbacks between the change and the save.
 */
#include "services/DefaultStoreManager.h"

#include <exception>
#include <stdexcept>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "services/ConfigDocument.h"
#include "services/ConfigKey.h"
#include "services/ConfigManager.h"
#include "services/DataManager.h"
#include "services/ConfigRanges.h"

namespace game {

DefaultStoreManager::DefaultStoreManager(std::shared_ptr<DataManager> dataManager,
                                         std::shared_ptr<ConfigManager> configManager)
    : record_(std::move(dataManager), std::string(Key)), configManager_(std::move(configManager)) {
    // Initialize and LoadData dereference this pointer without a check, so null is refused here.
    if (!configManager_) throw std::invalid_argument("DefaultStoreManager needs a configuration manager");
}

platform::Task<bool> DefaultStoreManager::Initialize() {
    return SavedRecord::InitializeOnce(initializationTask_, [this] {
        onGemsChangeCallback_.clear();
        onCoinsChangeCallback_.clear();
        // Parsed before the record is loaded, so when the shops cannot be read data_ is left as it
        // was.
        iapConfig_ = IAPConfig::Parse(ConfigDocument::Load(*configManager_, ConfigKey::IapConfig));
        LoadData();
    });
}

void DefaultStoreManager::LoadData() {
    Data loaded;
    const bool read = record_.Load([&](const platform::JsonValue& root) {
        loaded.Coins = root.GetInt("Coins", SavedRecord::MinCount, SavedRecord::MaxCount);
        loaded.Gems = root.GetInt("Gems", SavedRecord::MinCount, SavedRecord::MaxCount);
        loaded.BonusDamage = root.GetInt("BonusDamage", SavedRecord::MinCount, SavedRecord::MaxCount);
        loaded.NoAds = root.GetBool("NoAds");
        loaded.IsHadRating = root.GetBool("IsHadRating");
    });
    // LoadData does not save the starting balance itself; it reaches the record with the next
    // SaveData.
    if (!read) {
        const ConfigDocument general = ConfigDocument::Load(*configManager_, ConfigKey::GeneralConfig);
        // The failed read may have filled some fields, for instance Coins before a bad Gems, so
        // everything goes back to its default first.
        loaded = Data{};
        loaded.Coins = general.GetInt("begin_coins", 0, ConfigRanges::MaxCoins);
        loaded.Gems = general.GetInt("begin_gems", 0, ConfigRanges::MaxCoins);
    }
    data_ = loaded;
}

void DefaultStoreManager::SaveData() const {
    record_.Save([this](SavedRecord::Writer& writer) {
        // The member names must stay the same as those LoadData reads, or saved values would not
        // be found again.
        writer.StartObject();
        writer.Key("Coins");
        writer.Int(data_.Coins);
        writer.Key("Gems");
        writer.Int(data_.Gems);
        writer.Key("BonusDamage");
        writer.Int(data_.BonusDamage);
        writer.Key("NoAds");
        writer.Bool(data_.NoAds);
        writer.Key("IsHadRating");
        writer.Bool(data_.IsHadRating);
        writer.EndObject();
    });
}

void DefaultStoreManager::SetCoins(std::int32_t value) {
    // An equal value fires no callback and writes nothing. This also ends the recursion when a
    // callback sets the same amount again.
    if (data_.Coins == value) return;
    data_.Coins = value;
    // data_ is already updated, so a callback that asks for Coins() gets the new amount. A
    // callback may also set another amount, which notifies and saves inside this call; the save
    // below then writes the current data_, not `value`.
    Notify(onCoinsChangeCallback_, value);
    SaveData();
}

void DefaultStoreManager::SetGems(std::int32_t value) {
    if (data_.Gems == value) return;
    data_.Gems = value;
    Notify(onGemsChangeCallback_, value);
    SaveData();
}

void DefaultStoreManager::SetBonusDamage(std::int32_t value) {
    if (data_.BonusDamage == value) return;
    data_.BonusDamage = value;
    SaveData();
}

void DefaultStoreManager::SetNoAds(bool value) {
    if (data_.NoAds == value) return;
    data_.NoAds = value;
    SaveData();
}

void DefaultStoreManager::SetIsHadRating(bool value) {
    if (data_.IsHadRating == value) return;
    data_.IsHadRating = value;
    SaveData();
}

const ElementShop& DefaultStoreManager::GetGemsPackage(std::int32_t index) const {
    return Package(ShopType::Gems, index);
}

const ElementShop& DefaultStoreManager::GetCoinsPackage(std::int32_t index) const {
    return Package(ShopType::Coins, index);
}

// Shared lookup for both package getters. The returned reference points into iapConfig_, so it
// must not outlive this manager.
const ElementShop& DefaultStoreManager::Package(ShopType type, std::int32_t index) const {
    const char* name = type == ShopType::Gems ? "gems" : "coins";
    const auto& shops = iapConfig_.EntityShops();
    const auto shop = shops.find(type);
    // Parsing does not demand both shops, so a configuration may lack one; that shows up here, at
    // the first request for it.
    if (shop == shops.end()) throw std::out_of_range(fmt::format("\"iap_config\" has no {} shop", name));
    const auto& elements = shop->second.Elements;
    // The sign is tested first because a negative index cast to size_t would become a huge number.
    // With 3 packages, 0 to 2 are accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= elements.size()) {
        throw std::out_of_range(fmt::format("The {} shop of \"iap_config\" has no package {} (it has {})", name,
                                            index, elements.size()));
    }
    return elements[static_cast<std::size_t>(index)];
}

void DefaultStoreManager::SetOnGemChanged(StoreDialog dialog, ChangeCallback callback) {
    SetCallback(onGemsChangeCallback_, dialog, std::move(callback));
}

void DefaultStoreManager::SetOnCoinsChanged(StoreDialog dialog, ChangeCallback callback) {
    SetCallback(onCoinsChangeCallback_, dialog, std::move(callback));
}

void DefaultStoreManager::RemoveOnGemsChanged(StoreDialog dialog) { onGemsChangeCallback_.erase(dialog); }

void DefaultStoreManager::RemoveOnCoinsChanged(StoreDialog dialog) { onCoinsChangeCallback_.erase(dialog); }

void DefaultStoreManager::SetCallback(Callbacks& callbacks, StoreDialog dialog, ChangeCallback callback) {
    // Each dialog has one callback per map, and a new one replaces the old. An empty function
    // counts as removal, so the maps hold only callable entries and Notify need not test them.
    if (callback) {
        callbacks.insert_or_assign(dialog, std::move(callback));
    } else {
        callbacks.erase(dialog);
    }
}

void DefaultStoreManager::Notify(Callbacks& callbacks, std::int32_t value) {
    // A counter may close its dialog, and so remove its callback, from inside a notice; walking
    // a list of keys and calling a copy keeps that from touching a destroyed function.
    std::vector<StoreDialog> dialogs;
    dialogs.reserve(callbacks.size());
    for (const auto& entry : callbacks) dialogs.push_back(entry.first);
    for (StoreDialog dialog : dialogs) {
        const auto it = callbacks.find(dialog);
        // Looked up afresh because an earlier callback may have removed this dialog. A dialog
        // first added during the walk is not in the list and hears only of the next change.
        if (it == callbacks.end()) continue;
        const ChangeCallback callback = it->second;
        callback(value);
    }
}

}  // namespace game
