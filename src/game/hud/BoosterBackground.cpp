/*
 * Looks up the player's last level once, at start, and swaps in the matching background if there
 * is one.
 */
#include "game/hud/BoosterBackground.h"

#include "services/LevelStoreManager.h"
#include "services/ServiceLocator.h"
#include "platform/ui/Image.h"

namespace game {

std::string BoosterBackground::PictureFor(std::int32_t level) {
    // Tested from the highest down, so levels 4 to 9 share one picture and 10 upwards another.
    if (level > 9) return "Textures/Dialog/Booster/booster_bg_level10";
    if (level > 3) return "Textures/Dialog/Booster/booster_bg_level4";
    if (level == 3) return "Textures/Dialog/Booster/booster_bg_level3";
    return {};
}

void BoosterBackground::Start() {
    const std::string picture = PictureFor(ServiceLocator::Resolve<LevelStoreManager>().GetLastLevel());
    if (platform::Image* image = background.Get(); image && !picture.empty()) image->SetSprite(picture);
}

}  // namespace game
