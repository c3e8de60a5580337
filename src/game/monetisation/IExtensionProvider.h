#pragma once

namespace game {

// Platform-specific extras of a purchase connection (restoring on one platform, receipts on
// another); handed over with the controller and kept for them.
class IExtensionProvider {
public:
    virtual ~IExtensionProvider() = default;
};

}  // namespace game
