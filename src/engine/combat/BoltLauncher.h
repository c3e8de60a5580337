#pragma once

#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"

namespace engine {

class DamageDealer;
class IProvider;
class Magic;
class Shootable;

// What magic and healing bolts have in common: they are taken from a pool for the shooter's
// side, put where they burst, registered, announced with the shooter's attack sound, and
// removed a little after their burst.
class BoltLauncher final {
public:
    struct Launch {
        Magic* bolt = nullptr;
        std::uint64_t shot = 0;
        // The bolt's own dealer; null when its template carries none.
        DamageDealer* dealer = nullptr;
    };

    // Throws std::logic_error when the shootable is not in a world or the provider's template
    // is not a Magic.
    static Launch LaunchAt(IProvider& provider, Shootable& shootable, platform::Vector3 position);
    // Runs `burst` after `delay` seconds of battle time unless the bolt has been shot again or
    // died meanwhile, then kills the bolt `linger` seconds later on the same condition.
    static void BurstAfter(Magic& bolt, std::uint64_t shot, float delay, float linger, std::function<void()> burst);
    // The callback the bolt's skeletal action would call at its end.
    static std::function<void()> KillOnShot(Magic& bolt, std::uint64_t shot);
};

}  // namespace engine
