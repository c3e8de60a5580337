#pragma once

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace game {

class BattleSession;

// The battle's heads-up text over the field: the player's gold, the army count and its limit
// (top left), the level with its mode and the state of the fight (top right), and the result
// in large letters once the battle is over. Put it on an object with a root Canvas; Show builds
// its texts under it.
class BattleOverlay final : public platform::Component {
public:
    // `session` must outlive this component.
    void Show(const BattleSession* session);

    // The texts as they read for the battle's current state.
    static std::string GoldLine(const BattleSession& session);
    static std::string ArmyLine(const BattleSession& session);
    static std::string LevelLine(const BattleSession& session);
    static std::string StatusLine(const BattleSession& session);
    // "Victory" or "Defeat"; empty while the battle goes on.
    static std::string ResultLine(const BattleSession& session);

    platform::Text* gold() const { return gold_.Get(); }
    platform::Text* army() const { return army_.Get(); }
    platform::Text* level() const { return level_.Get(); }
    platform::Text* status() const { return status_.Get(); }
    platform::Text* result() const { return result_.Get(); }

    // With the battle screen's widgets shown, the gold and army lines are theirs, and the level
    // and status lines move left of the pause button.
    void SetHudShown(bool shown);

    // Brings the texts up to date; LateUpdate does this every frame, after the battle stepped.
    void Refresh() const;
    void LateUpdate() override { Refresh(); }

private:
    const BattleSession* session_ = nullptr;
    platform::Ref<platform::Text> gold_{};
    platform::Ref<platform::Text> army_{};
    platform::Ref<platform::Text> level_{};
    platform::Ref<platform::Text> status_{};
    platform::Ref<platform::Text> result_{};
    // Behind the result, so that it reads over a bright sky.
    platform::Ref<platform::Image> band_{};
};

}  // namespace game
