#pragma once

#include <map>
#include <vector>

#include "services/EntityShop.h"

namespace game {

class ConfigDocument;

// The shops of the "iap_config" document, by type.
class IAPConfig final {
public:
    IAPConfig() = default;
    // A later shop of a type replaces an earlier one.
    explicit IAPConfig(std::vector<EntityShop> shops);

    // Reads {"shops": [{"type": "gems"|"coins", "elements": [{"package", "amount", "price"}]}]}.
    // Every package needs "package" and "amount"; "price" may be left out of gem packages only,
    // because their price comes from the purchase service; a coin package's price, in gems, is
    // a whole number. Throws ConfigError naming the
    // document and the place of what is wrong (for example shops[1].elements[2].amount).
    static IAPConfig Parse(const ConfigDocument& document);

    const std::map<ShopType, EntityShop>& EntityShops() const { return entityShops_; }

private:
    std::map<ShopType, EntityShop> entityShops_;
};

}  // namespace game
