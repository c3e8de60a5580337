#pragma once

#include <memory>

#include "engine/combat/ReloadingWeapon.h"

namespace engine {

// Calls its owner back at every reload while shooting, with no shot: the owner plays the
// strike and deals the damage itself at the moment of its choosing.
class MeleeWeapon final : public ReloadingWeapon {
public:
    MeleeWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable);
};

}  // namespace engine
