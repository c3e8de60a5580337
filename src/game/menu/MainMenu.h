#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/input/KeyRouter.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Canvas;
class GameObject;
class Text;
class Transform;
}  // namespace platform

namespace game {

class ShowVideoAd;

// The scene between battles: the menu music and the version, Play and the shop button into the
// booster shop (and from there the upgrade shop), the notices of a shortage, the entry price
// charged on the way into a battle, and the rating form when its time has come. Enter presses
// Play; Esc asks before the game is left; the Quit button leaves at once.
class MainMenu final : public platform::Component {
public:
    static constexpr const char* kSceneName = "MainMenu";
    static constexpr const char* kTemplate = "Prefabs/Menu/MainMenu";

    // Set in the template.
    platform::Ref<platform::Canvas> canvasDialog{};
    platform::Ref<platform::Transform> playButton{};
    platform::Ref<platform::Text> versionText{};
    platform::Ref<ShowVideoAd> videoAds{};

    // The menu made from its template in the active scene.
    static MainMenu& Create();

    // How the game is left; the program sets it.
    static void SetQuitHandler(std::function<void()> quit);

    void ZoomOutMenuButtons();
    void OnPlayButtonClicked();
    void OnShopButtonClicked();
    void OnQuitButtonClicked();
    void OnNotEnoughCoins(std::function<void()> callback);
    void OnNotEnoughGems(std::function<void()> callback);

    // Whether the rating form is due when the booster shop opens.
    static bool CheckToShowRating();
    // Play was accepted: the loading screen is on its way and nothing more is bought.
    bool IsLeaving() const { return leaving_; }

    void Start() override;
    void OnDestroy() override;

private:
    void GoToPlay();
    void GoToLevelScene();
    void ShowRating();
    void ShowUpgradeDialog();
    void AskToQuit();
    bool OnKey(platform::KeyCode key);

    platform::Sequence zoom_{};
    platform::KeyRouter::HandlerId keys_ = 0;
    bool leaving_ = false;
};

}  // namespace game
