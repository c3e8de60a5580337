#pragma once

#include <memory>

namespace game {

class IAdService;

// The ad service the ad components talk to, one for the whole run: an offline one unless the
// program chooses another before the first ad component starts.
class AdNetwork final {
public:
    AdNetwork() = delete;

    static IAdService& Service();
    // Null goes back to a fresh offline service.
    static void Use(std::shared_ptr<IAdService> service);
};

}  // namespace game
