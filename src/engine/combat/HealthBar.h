#pragma once

#include <utility>

#include "vocabulary/FactionType.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class SpriteRenderer;
}

namespace engine {

// The bar shown over a unit or statue: the side's colour and how full it is, drawn as a coloured
// bar over a background sprite. The bar stays left-aligned on the background and is as wide as
// the background times the progress, so the bar sprite needs a sized draw mode (Sliced or
// Tiled) and the same parent and scale as the background. Shown and hidden with its object.
class HealthBar final : public platform::Component {
public:
    static constexpr const char* AllyPicture = "Textures/UI/health_bar_green";
    static constexpr const char* EnemyPicture = "Textures/UI/health_bar_red";

    FactionType Faction() const { return faction_; }
    // Ally bars are green, every other side's red.
    void SetFaction(FactionType faction);

    // 0 (empty) to 1 (full).
    float Progress() const { return progress_; }
    // A value approximately equal to the current one is ignored, so the bar is not redrawn
    // for nothing.
    void SetProgress(float progress);

    // Editor values; either may be unset, and then nothing is drawn for it.
    platform::SpriteRenderer* Background() const { return background_.Get(); }
    void SetBackground(platform::Ref<platform::SpriteRenderer> background);
    platform::SpriteRenderer* Bar() const { return bar_.Get(); }
    void SetBar(platform::Ref<platform::SpriteRenderer> bar);

private:
    void Redraw();

    FactionType faction_ = FactionType::Unknown;
    float progress_ = 1.0f;
    platform::Ref<platform::SpriteRenderer> background_{};
    platform::Ref<platform::SpriteRenderer> bar_{};
};

}  // namespace engine
