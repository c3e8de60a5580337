/*
 * Creates a gem or coin shop, wires its switch action and shows it on the canvas of the dialog it
 * was opened from. That dialog must already have been shown, since its canvas comes from there.
 */
#include "game/dialogs/CurrencyShops.h"

#include <stdexcept>
#include <utility>

#include <fmt/core.h>

#include "game/dialogs/DialogBase.h"
#include "game/dialogs/DialogCoins.h"
#include "game/dialogs/DialogGems.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace game {

namespace {

platform::Canvas& CanvasOf(DialogBase& over) {
    platform::Canvas* canvas = over.Canvas();
    if (!canvas) {
        throw std::logic_error(fmt::format("dialog \"{}\" is not shown: no canvas to open a shop on", over.gameObject().name()));
    }
    return *canvas;
}

// `action`, run only while `over` is still there.
std::function<void()> WhileThere(DialogBase& over, std::function<void()> action) {
    // The capture is a Ref rather than a plain reference because the shop may outlive the dialog
    // that opened it.
    return [there = platform::Ref<DialogBase>(&over), action = std::move(action)] {
        if (there && action) action();
    };
}

}  // namespace

DialogGems& CurrencyShops::OpenGems(DialogBase& over, std::function<void()> toCoins) {
    // The canvas is fetched before the shop is created, so a failure here leaves no unused shop in
    // the scene.
    platform::Canvas& canvas = CanvasOf(over);
    DialogGems& shop = DialogGems::Create();
    shop.SetOnChangeToCoins(WhileThere(over, std::move(toCoins)));
    shop.Show(canvas, true);
    return shop;
}

DialogCoins& CurrencyShops::OpenCoins(DialogBase& over, std::function<void()> toGems) {
    platform::Canvas& canvas = CanvasOf(over);
    DialogCoins& shop = DialogCoins::Create();
    shop.SetOnChangeToGems(WhileThere(over, std::move(toGems)));
    shop.Show(canvas, true);
    return shop;
}

}  // namespace game
