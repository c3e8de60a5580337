/*
 * Makes the main menu loadable from its template. The component registry gets the fields a
 * template fills in, and the handler registry gets the methods its buttons call. Both know the
 * class under the same name.
 */
#include "game/menu/MenuComponents.h"

#include "game/dialogs/DialogComponents.h"
#include "game/menu/MainMenu.h"
#include "game/monetisation/ShowVideoAd.h"
#include "platform/core/Transform.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace game {

void RegisterMenuComponents() {
    RegisterDialogComponents();
    platform::ComponentRegistry::Instance()
        .Register<MainMenu>("MainMenu")
        .Field("canvasDialog", &MainMenu::canvasDialog)
        .Field("playButton", &MainMenu::playButton)
        .Field("versionText", &MainMenu::versionText)
        .Field("videoAds", &MainMenu::videoAds);
    // Buttons find their handlers by these strings, so a method can be renamed in C++ while its
    // string stays.
    platform::UIHandlers::Instance()
        .Register<MainMenu>("MainMenu")
        .Handler("OnPlayButtonClicked", &MainMenu::OnPlayButtonClicked)
        .Handler("OnShopButtonClicked", &MainMenu::OnShopButtonClicked)
        .Handler("OnQuitButtonClicked", &MainMenu::OnQuitButtonClicked);
}

}  // namespace game
