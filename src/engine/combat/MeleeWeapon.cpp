/*
 * Supplies only construction; the reload cycle and its callbacks come from ReloadingWeapon.
 */
#include "engine/combat/MeleeWeapon.h"

#include <utility>

namespace engine {

MeleeWeapon::MeleeWeapon(WeaponType type, std::unique_ptr<IReloader> reloader, Shootable& shootable)
    : ReloadingWeapon("MeleeWeapon", type, std::move(reloader), shootable) {}

}  // namespace engine
