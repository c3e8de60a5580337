#pragma once

#include <cstdint>
#include <string>

#include "engine/strategy/ICreateButton.h"
#include "platform/core/Ref.h"

namespace platform {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace platform

namespace game {

// One unit kind's buy button on the battle screen: its cost, the radial fill its unit creator
// drains while it builds (with the count still ordered in the fill's text), and the cancel
// control shown while a creator of its kind runs. It keeps that state without a screen, so a
// headless battle reads it as a drawn one would show it.
class CreateButton final : public engine::ICreateButton {
public:
    // A button without a screen under `parent`: a hidden radial progress image whose first
    // child is the count text, as a drawn button has them.
    static CreateButton* CreateHeadless(std::string name, platform::Transform* parent);

    void SetCost(std::int32_t cost);
    std::int32_t Cost() const { return cost_; }

    platform::Image* GetProgress() override { return createProgress.Get(); }
    void ShowCancelButton() override { SetCancelShown(true); }
    void HideCancelButton() override { SetCancelShown(false); }
    bool IsCancelShown() const { return cancelShown_; }
    // Shows what `shown` shows: its cost, its cancel control, and its progress fill and count.
    void ShowLike(const CreateButton& shown);

    // Editor values.
    platform::Ref<platform::Text> costText{};
    platform::Ref<platform::Image> createProgress{};
    platform::Ref<platform::GameObject> cancelButton{};

private:
    void SetCancelShown(bool shown);

    std::int32_t cost_ = 0;
    bool cancelShown_ = false;
};

}  // namespace game
