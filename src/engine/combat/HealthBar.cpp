/*
 * Stores the progress even while a sprite is missing; setting either sprite later calls Redraw,
 * which sizes and places the bar from the stored value.
 */
#include "engine/combat/HealthBar.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/render/SpriteRenderer.h"

namespace engine {

void HealthBar::SetFaction(FactionType faction) {
    faction_ = faction;
    if (platform::SpriteRenderer* bar = Bar()) bar->SetSprite(faction == FactionType::Ally ? AllyPicture : EnemyPicture);
}

void HealthBar::SetProgress(float progress) {
    if (platform::Mathf::Approximately(progress_, progress)) return;
    progress_ = progress;
    Redraw();
}

void HealthBar::SetBackground(platform::Ref<platform::SpriteRenderer> background) {
    background_ = std::move(background);
    Redraw();
}

void HealthBar::SetBar(platform::Ref<platform::SpriteRenderer> bar) {
    bar_ = std::move(bar);
    Redraw();
}

void HealthBar::Redraw() {
    const platform::SpriteRenderer* background = Background();
    platform::SpriteRenderer* bar = Bar();
    if (!background || !bar) return;
    const float width = background->size().x;
    const float shown = width * platform::Mathf::Clamp01(progress_);
    bar->SetSize({shown, bar->size().y});
    platform::Transform& at = bar->transform();
    const platform::Vector3 p = at.localPosition();
    // With a width of 2 and progress 0.25 the bar is 0.5 wide and its x becomes 0.25 - 1 = -0.75,
    // so a centred sprite spans -1 to -0.5 and shares the background's left edge.
    at.SetLocalPosition({shown * 0.5f - width * 0.5f, p.y, p.z});
}

}  // namespace engine
