/*
 * Tells the platform's registries which fields can be filled in on the HUD components and which of
 * their methods a button can call. RegisterHudComponents is the entry point: it registers the
 * battle scene's components, then the HUD components with their fields, then the UI handlers.
 * Fields and handlers are keyed by string, so the quoted names are a contract with the templates
 * and have to change together with them. The results live in the shared registry instances, and
 * nothing is kept here.
 */
#include "game/hud/HudComponents.h"

#include <fmt/core.h>

#include "game/battle/BattleSceneComponents.h"
#include "game/battle/CreateButton.h"
#include "game/hud/BackgroundScaler.h"
#include "game/hud/BattleHud.h"
#include "game/hud/BoosterBackground.h"
#include "game/hud/BoosterButton.h"
#include "game/hud/BoosterContainer.h"
#include "game/hud/ButtonSkill.h"
#include "game/hud/Cloud.h"
#include "game/hud/Effect_Appear_Slowly.h"
#include "game/hud/GemBar.h"
#include "game/hud/GoldBar.h"
#include "game/hud/Prewarm.h"
#include "game/hud/SafeArea.h"
#include "game/hud/ScreenArea.h"
#include "game/hud/SoldierCount.h"
#include "game/battle/TimeCount.h"
#include "platform/render/ParticleSystem.h"
#include "platform/resources/ComponentRegistration.h"
#include "platform/resources/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIHandlers.h"

namespace game {

namespace {

// Covers the three fields that GoldBar and SoldierCount both inherit from ItemCount. The
// registration is returned so that the caller can chain fields of its own, as SoldierCount does
// with MaxSoldier.
template <class C>
platform::ComponentRegistration<C> RegisterCounter(platform::ComponentRegistry& registry, const char* name) {
    return registry.Register<C>(name)
        .Field("displayText", &C::displayText)
        .Field("iconImage", &C::iconImage)
        .Field("delayBetweenShakes", &C::delayBetweenShakes);
}

// The battle screen's controller offers one create and one cancel handler per unit number.
void RegisterHandlers() {
    // Kept in a variable because the loop below goes on adding handlers to the same registration.
    auto hud = platform::UIHandlers::Instance().Register<BattleHud>("BattleHud");
    hud.Handler("OnRetreatButtonClicked", &BattleHud::OnRetreatButtonClicked)
        .Handler("OnDefenseButtonClicked", &BattleHud::OnDefenseButtonClicked)
        .Handler("OnAttackButtonClicked", &BattleHud::OnAttackButtonClicked)
        .Handler("OnPauseButtonClicked", &BattleHud::OnPauseButtonClicked);
    // Unit numbers run from 1 to 6, both included, which makes twelve handlers. A unit numbered 7
    // would have no handler to name until this bound is raised.
    for (std::int32_t type = 1; type <= 6; ++type) {
        // The unit number is part of the handler's name and is captured by value: for type 3,
        // "OnCreateButtonClicked3" calls OnCreateButtonClicked(3). A capture by reference would
        // dangle once the loop is over.
        hud.Handler(fmt::format("OnCreateButtonClicked{}", type),
                    [type](BattleHud& controller) { controller.OnCreateButtonClicked(type); });
        hud.Handler(fmt::format("OnCancelCreateButtonClicked{}", type),
                    [type](BattleHud& controller) { controller.OnCancelCreateButtonClicked(type); });
    }
    platform::UIHandlers::Instance()
        .Register<BoosterContainer>("BoosterContainer")
        .Handler("OnBoosterContainerClicked", &BoosterContainer::OnBoosterContainerClicked)
        .Handler("OnShopButtonClicked", &BoosterContainer::OnShopButtonClicked);
    platform::UIHandlers::Instance().Register<BoosterButton>("BoosterButton").Handler("OnButtonClicked",
                                                                                     &BoosterButton::OnButtonClicked);
    platform::UIHandlers::Instance().Register<ButtonSkill>("ButtonSkill").Handler("OnButtonClicked",
                                                                                 &ButtonSkill::OnButtonClicked);
    // Both handlers run whatever callbacks the bar's owner has set, so one template can serve
    // several dialogs.
    platform::UIHandlers::Instance()
        .Register<GemBar>("GemBar")
        .Handler("OnGemsButtonClicked", &GemBar::OnGemsButtonClicked)
        .Handler("OnCoinsButtonClicked", &GemBar::OnCoinsButtonClicked);
}

}  // namespace

void RegisterHudComponents() {
    RegisterBattleSceneComponents();
    auto& registry = platform::ComponentRegistry::Instance();
    RegisterCounter<GoldBar>(registry, "GoldBar");
    // MaxSoldier is bound to the setter, not to a field, so filling it in also redraws the text.
    // If that happens before displayText is set, the limit is still stored and the redraw is
    // skipped.
    RegisterCounter<SoldierCount>(registry, "SoldierCount").Field("MaxSoldier", &SoldierCount::SetMaxSoldier);
    registry.Register<BoosterButton>("BoosterButton")
        .Field("index", &BoosterButton::index)
        .Field("valueBox", &BoosterButton::valueBox)
        .Field("boosterText", &BoosterButton::boosterText)
        .Field("process", &BoosterButton::process);
    registry.Register<BoosterContainer>("BoosterContainer")
        .Field("buttons", &BoosterContainer::buttons)
        .Field("rotator", &BoosterContainer::rotator)
        .Field("buttonShop", &BoosterContainer::buttonShop)
        .Field("Container", &BoosterContainer::Container);
    // The flying coin and gem use TemplateObject where the other references use Field: they are
    // the sources that DoFlyObject has copied, not widgets the bar writes to.
    registry.Register<GemBar>("GemBar")
        .Field("gemsText", &GemBar::gemsText)
        .Field("coinsText", &GemBar::coinsText)
        .Field("coinIcon", &GemBar::coinIcon)
        .Field("gemIcon", &GemBar::gemIcon)
        .TemplateObject("flyCoins", &GemBar::flyCoins)
        .TemplateObject("flyGems", &GemBar::flyGems);
    registry.Register<ButtonSkill>("ButtonSkill")
        .Field("icon", &ButtonSkill::icon)
        .Field("index", &ButtonSkill::index)
        .Field("Highlight", &ButtonSkill::Highlight)
        .Field("SkillText", &ButtonSkill::SkillText);
    registry.Register<TimeCount>("TimeCount")
        .Field("text", &TimeCount::text)
        .Field("endDialog", &TimeCount::endDialog);
    registry.Register<Cloud>("Cloud").Field("speed", &Cloud::speed);
    registry.Register<BackgroundScaler>("BackgroundScaler")
        .Field("canvas", &BackgroundScaler::canvas)
        .Field("bg", &BackgroundScaler::bg);
    registry.Register<BoosterBackground>("BoosterBackground").Field("background", &BoosterBackground::background);
    // The editor values alone are exposed. The last area applied and the live flag are run-time
    // state that SafeArea sets for itself.
    registry.Register<SafeArea>("SafeArea")
        .Field("layoutWidth", &SafeArea::layoutWidth)
        .Field("leftMenuTop", &SafeArea::leftMenuTop)
        .Field("leftMenuBottom", &SafeArea::leftMenuBottom)
        .Field("rightMenuTop", &SafeArea::rightMenuTop)
        .Field("rightMenuBottom", &SafeArea::rightMenuBottom);
    registry.Register<ScreenArea>("ScreenArea")
        .Field("leftMenuTop", &ScreenArea::leftMenuTop)
        .Field("rightMenuTop", &ScreenArea::rightMenuTop);
    registry.Register<Effect_Appear_Slowly>("Effect_Appear_Slowly")
        .Field("STARTTIME", &Effect_Appear_Slowly::STARTTIME)
        .Field("increase_alpha_velocity", &Effect_Appear_Slowly::increase_alpha_velocity)
        .Field("increase_volume_velocity", &Effect_Appear_Slowly::increase_volume_velocity)
        .Field("START_ALPHALEVEL", &Effect_Appear_Slowly::START_ALPHALEVEL)
        .Field("MAX_ALPHALEVEL", &Effect_Appear_Slowly::MAX_ALPHALEVEL)
        .Field("MIN_ALPHALEVEL", &Effect_Appear_Slowly::MIN_ALPHALEVEL)
        .Field("disAppearAfterATime", &Effect_Appear_Slowly::disAppearAfterATime)
        .Field("TimeExist", &Effect_Appear_Slowly::TimeExist);
    registry.Register<Prewarm>("Prewarm").Field("particle", &Prewarm::particle);
    // The keys repeat the member names letter for letter, HightLights included. Respelling a key
    // here alone would cut off the templates that use it.
    registry.Register<BattleHud>("BattleHud")
        .Field("goldBar", &BattleHud::goldBar)
        .Field("soldierCount", &BattleHud::soldierCount)
        .Field("createButtons", &BattleHud::createButtons)
        .Field("HightLights", &BattleHud::HightLights)
        .Field("boosterContainer", &BattleHud::boosterContainer)
        .Field("timeCount", &BattleHud::timeCount)
        .Field("timeText", &BattleHud::timeText);
    // Handlers go into UIHandlers, apart from the field registry, under the same component names.
    RegisterHandlers();
}

}  // namespace game
