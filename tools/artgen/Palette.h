#pragma once

#include <string>
#include <string_view>

namespace artgen {

struct Rgb final {
    double r = 0;
    double g = 0;
    double b = 0;

    // Towards `other` by `t` (0 = this, 1 = other).
    Rgb Mix(Rgb other, double t) const { return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t}; }
    Rgb Darker(double t = 0.35) const { return Mix({0, 0, 0}, t); }
    Rgb Lighter(double t = 0.35) const { return Mix({1, 1, 1}, t); }
};

// The colours and decoration level of one unit in one skin. The two armies differ in hue
// (allies blue, enemies red) and skins within an army differ in trim and armour, so that a
// player reads side and upgrade level at a glance.
struct Palette final {
    Rgb main;
    Rgb dark;
    Rgb light;
    // Ornaments and edges: leather, iron, steel or gold by tier.
    Rgb trim;
    // Armour plates: iron, steel, then a blued (ally) or bronzed (enemy) steel at the top tier,
    // so that gilding stays a trim and the army's colour still reads from afar.
    Rgb plate;
    Rgb skinTone;
    Rgb wood;
    Rgb outline;
    // 0..3: breastplate, shoulder guards and a metal helmet from 1; plume, cape and greaves
    // from 2; gilded edges, a crest and a gold-hemmed cape at 3.
    int tier = 0;
    bool enemy = false;
    bool legend = false;

    // The palette of `kind` in `skin`; an empty skin is the kind's own default ("Enemy0" for
    // kinds whose name ends in "Enemy", "Legend" for SpearLegend, else "Level0"). An unknown
    // skin name throws ArtError.
    static Palette For(std::string_view kind, std::string_view skin);
    static std::string DefaultSkin(std::string_view kind);
};

}  // namespace artgen
