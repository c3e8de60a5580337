#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "vocabulary/EntityType.h"

namespace platform {
class Image;
class ParticleSystem;
}  // namespace platform

namespace game {

class ButtonSkill;

// One kind's entry in the upgrade dialog: its figure, dressed in the skin its total of bought
// levels has reached, and one skill button per upgrade slot showing the level bought.
class EntityUpgrade final : public platform::Component {
public:
    // The entry's kind, the slot and the picture of the slot's icon.
    using SkillClickedCallback = std::function<void(engine::EntityType, std::int32_t, const std::string&)>;

    // Totals 0 to 10 wear skin 0, 11 to 20 skin 1, 21 to 30 skin 2, above that skin 3.
    static std::int32_t SkinTier(std::int32_t skill);

    engine::EntityType EntityType() const { return entityType; }
    // "Up0".."Up3" for the miner, "Level0".."Level3" for every other kind; empty before the
    // first SetSkin.
    const std::string& SkinName() const { return skinName_; }

    void SetOnSkillClicked(SkillClickedCallback callback) { skillClickedCallback_ = std::move(callback); }
    void ClearAllHighlight();
    // Slots without a button are ignored.
    void SetHighlightOn(std::int32_t slot);
    void SetSkill(std::int32_t slot, std::int32_t value);
    // Picks the skin for a total of `skill` levels and shows the figure in it; a change from
    // an earlier skin plays the ChangeSkin sound, the first skin none.
    void SetSkin(std::int32_t skill);
    // Stops the celebration effect where it is and plays it from the start.
    void PlayParticle();

    void Start() override;

    // Editor values.
    platform::Ref<platform::ParticleSystem> particle{};
    engine::EntityType entityType = engine::EntityType::Unknown;
    std::vector<platform::Ref<ButtonSkill>> buttons{};
    platform::Ref<platform::Image> skeletonGraphic{};

private:
    ButtonSkill* ButtonAt(std::int32_t slot) const;
    void OnButtonClicked(std::int32_t slot, const std::string& picture);

    std::string skinName_;
    SkillClickedCallback skillClickedCallback_{};
};

}  // namespace game
