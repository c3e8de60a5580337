/*
 * Ties the names used in templates to the start-up components and their fields. It has to run
 * before Launcher::Create, which builds the launch screen from a template and requires a Launcher
 * on it.
 */
#include "game/startup/StartUpComponents.h"

#include "game/startup/FrameAnimationGraphic.h"
#include "game/startup/Launcher.h"
#include "game/startup/Loading.h"
#include "platform/core/GameObject.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/resources/PlatformComponents.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace game {

void RegisterStartUpComponents() {
    platform::RegisterPlatformComponents();
    auto& registry = platform::ComponentRegistry::Instance();
    // This field goes through a setter instead of straight into a member: the path is handed to
    // SetController, which loads the animator asset.
    registry.Register<FrameAnimationGraphic>("FrameAnimationGraphic")
        .Field("controller", &FrameAnimationGraphic::SetController, platform::ResourceKind::Animator);
    // The names are plain strings that must match those in the templates, so renaming one here
    // means changing the template as well.
    registry.Register<Loading>("Loading")
        .Field("canvasGroup", &Loading::canvasGroup)
        .Field("skeletonGraphic", &Loading::skeletonGraphic)
        .Field("loadingText", &Loading::loadingText);
    registry.Register<Launcher>("Launcher")
        .Field("loading", &Launcher::loading)
        .Field("loadingBar", &Launcher::loadingBar)
        .Field("progress", &Launcher::progress)
        .Field("versionText", &Launcher::versionText)
        .Field("failurePanel", &Launcher::failurePanel)
        .Field("failureText", &Launcher::failureText)
        .Field("quitButton", &Launcher::quitButton);
}

}  // namespace game
