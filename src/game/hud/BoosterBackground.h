#pragma once

#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

namespace game {

// The booster dialog's background, which grows richer as the player's last level rises
// (levels 1 and 2 keep the template's own picture).
class BoosterBackground final : public platform::Component {
public:
    // The picture for last level `level`; empty to keep the template's.
    static std::string PictureFor(std::int32_t level);

    void Start() override;

    // Editor value.
    platform::Ref<platform::Image> background{};
};

}  // namespace game
