/*
 * Maps a unit kind and skin name to the colours a painter uses. An empty skin first becomes the
 * default for the kind; the name then sets side, tier and main colour, and the remaining shades
 * follow from those. Unknown names throw.
 */
#include "Palette.h"

#include <fmt/core.h>

#include "ArtError.h"

namespace artgen {
namespace {

constexpr Rgb kAllyBlue{0.16, 0.40, 0.86};
constexpr Rgb kEnemyRed{0.82, 0.16, 0.14};
constexpr Rgb kMinionPurple{0.50, 0.12, 0.34};
constexpr Rgb kLegendGold{0.93, 0.74, 0.22};
constexpr Rgb kTierTrim[] = {{0.50, 0.34, 0.20}, {0.55, 0.57, 0.60}, {0.80, 0.83, 0.88}, {0.96, 0.78, 0.25}};
// The enemy's armour is blackened iron and bronze, so even its gilded ranks do not pass for ours.
constexpr Rgb kEnemyTierTrim[] = {{0.42, 0.28, 0.18}, {0.36, 0.34, 0.36}, {0.52, 0.48, 0.50}, {0.80, 0.50, 0.20}};

// Accepts exactly the prefix plus one digit from 0 to 3: "Level2" gives 2, while "Level4",
// "Level10" and plain "Enemy" give -1. The length check also ensures back() has a character to
// read.
int TierOf(std::string_view skin, std::string_view prefix) {
    if (skin.size() != prefix.size() + 1 || !skin.starts_with(prefix)) return -1;
    const char digit = skin.back();
    return digit >= '0' && digit <= '3' ? digit - '0' : -1;
}

}  // namespace

std::string Palette::DefaultSkin(std::string_view kind) {
    if (kind.ends_with("Enemy")) return "Enemy0";
    if (kind == "SpearLegend") return "Legend";
    return "Level0";
}

Palette Palette::For(std::string_view kind, std::string_view skin) {
    const std::string name = skin.empty() ? DefaultSkin(kind) : std::string(skin);
    Palette p;
    p.skinTone = {0.96, 0.78, 0.62};
    p.wood = {0.55, 0.36, 0.18};
    if (const int tier = TierOf(name, "Level"); tier >= 0) {
        p.tier = tier;
        // Higher levels are a deeper, richer blue so the upgrade shows even without the trim.
        p.main = kAllyBlue.Mix({0.10, 0.18, 0.60}, tier * 0.22);
    } else if (const int tier = TierOf(name, "Enemy"); tier >= 0) {
        p.tier = tier;
        p.enemy = true;
        p.main = kEnemyRed.Mix({0.45, 0.05, 0.08}, tier * 0.22);
        p.skinTone = {0.80, 0.66, 0.55};
    } else if (name == "Enemy") {
        p.enemy = true;
        p.main = kMinionPurple;
        p.skinTone = {0.62, 0.74, 0.45};
    } else if (name == "Legend") {
        p.tier = 3;
        p.legend = true;
        p.main = kLegendGold;
    } else {
        throw ArtError(fmt::format("unknown skin \"{}\" for {} (Level0-3, Enemy0-3, Enemy, Legend)", name, kind));
    }
    // The tier indexes a four-entry table, so it must stay within 0 to 3.
    p.trim = p.legend ? Rgb{0.98, 0.96, 0.88} : (p.enemy ? kEnemyTierTrim : kTierTrim)[p.tier];
    // Plate equals trim except at tier 3 outside the legend skin: Level3 has gold trim but pale
    // blue plate.
    p.plate = p.tier < 3 || p.legend ? p.trim : (p.enemy ? Rgb{0.62, 0.38, 0.22} : Rgb{0.66, 0.76, 0.96});
    // These shades derive from main, so they must come after the branches that set it.
    p.dark = p.main.Darker(0.45);
    p.light = p.main.Lighter(0.45);
    p.outline = p.main.Darker(0.75);
    return p;
}

}  // namespace artgen
