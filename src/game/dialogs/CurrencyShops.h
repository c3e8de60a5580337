#pragma once

#include <functional>

namespace game {

class DialogBase;
class DialogCoins;
class DialogGems;

// Opens the gem or the coin shop over another dialog, on that dialog's canvas and holding the
// game paused, as the booster and upgrade shops and the main menu do. The change-to-the-other-
// shop action runs only while the dialog underneath is still there.
class CurrencyShops final {
public:
    CurrencyShops() = delete;

    static DialogGems& OpenGems(DialogBase& over, std::function<void()> toCoins);
    static DialogCoins& OpenCoins(DialogBase& over, std::function<void()> toGems);
};

}  // namespace game
