#include "DialogPainter.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include <algorithm>
#include <iterator>
#include <optional>
#include <string>

#include <fmt/core.h>

#include "ArtError.h"
#include "HudPainter.h"

namespace artgen {
namespace {

enum class Look {
    Panel, Paper, ScrollRoll, Button, Spinner, Toggle, Star, BoosterBackground, UpgradePortrait, SkillIcon, CoinPile, GemPile, NoAds, None
};

struct ButtonState {
    Rgb face;
    // Pressed buttons sit lower, with no shadow under them.
    bool sunk = false;
};

// A button's colour by what it does: OK and go on green, leave red, start again blue, a
// reward gold.
struct ButtonFamily {
    std::string_view name;
    Rgb face;
};

constexpr Rgb kOutline{0.16, 0.1, 0.05};
constexpr Rgb kWood{0.55, 0.36, 0.19};
constexpr Rgb kParchment{0.93, 0.84, 0.62};
constexpr Rgb kGold{0.93, 0.74, 0.25};
constexpr Rgb kGreen{0.3, 0.66, 0.25};

constexpr int kBoosterLevels[] = {1, 3, 4, 10};
constexpr const char* kUpgradeKinds[] = {"Statue", "Miner", "Sword", "Archer", "Spear", "Wizard", "Giant"};
// The upgrade dialog's skill icons, one per kind of effect: "Skill/<effect>".
constexpr const char* kSkillIcons[] = {"health", "gold", "speed", "defense", "bag", "damage", "minion"};

const ButtonFamily kButtonFamilies[] = {
    {"ButtonOk", kGreen},
    {"ButtonRed", {0.78, 0.24, 0.17}},
    {"ButtonBlue", {0.24, 0.46, 0.78}},
    {"ButtonGold", kGold.Darker(0.08)},
};

// "<family>", "<family>Hovered", "<family>Pressed" or "<family>Disabled".
std::optional<ButtonState> ButtonOf(const PicturePath& p) {
    if (!p.kind.empty()) return std::nullopt;
    for (const ButtonFamily& family : kButtonFamilies) {
        if (!p.name.starts_with(family.name)) continue;
        const std::string_view state = std::string_view(p.name).substr(family.name.size());
        if (state.empty()) return ButtonState{family.face};
        if (state == "Hovered") return ButtonState{family.face.Lighter(0.2)};
        if (state == "Pressed") return ButtonState{family.face.Darker(0.2), true};
        if (state == "Disabled") return ButtonState{{0.5, 0.5, 0.48}};
    }
    return std::nullopt;
}

// The pause dialog's switches: "Music1" on, "Music0" off.
bool IsToggle(const PicturePath& p) {
    return p.kind.empty() && (p.name == "Music1" || p.name == "Music0" || p.name == "Sound1" || p.name == "Sound0");
}

// The booster shop's backdrop by the level it is first shown at: 1 (levels 1 and 2), 3, 4, 10.
int BoosterLevelOf(const PicturePath& p) {
    if (p.kind != "Booster") return 0;
    for (const int level : kBoosterLevels) {
        if (p.name == fmt::format("booster_bg_level{}", level)) return level;
    }
    return 0;
}

// The upgrade dialog's figures: "Upgrade/<Kind>_<Skin>", the miner in Up0..Up3, the statue and
// the soldiers in Level0..Level3.
bool SplitPortrait(const PicturePath& p, std::string& kind, std::string& skin) {
    if (p.kind != "Upgrade") return false;
    const std::size_t bar = p.name.find('_');
    if (bar == std::string::npos) return false;
    kind = p.name.substr(0, bar);
    skin = p.name.substr(bar + 1);
    const std::string tier = kind == "Miner" ? "Up" : "Level";
    const bool known = std::find(std::begin(kUpgradeKinds), std::end(kUpgradeKinds), kind) != std::end(kUpgradeKinds);
    return known && skin.size() == tier.size() + 1 && skin.starts_with(tier) && skin.back() >= '0' && skin.back() <= '3';
}

bool IsSkillIcon(const PicturePath& p) {
    return p.kind == "Skill" && std::find(std::begin(kSkillIcons), std::end(kSkillIcons), p.name) != std::end(kSkillIcons);
}

// The shops' package pictures: "Shop/Coins0".."Shop/Coins5" by coin package, "Shop/Gems1".."Shop/Gems6"
// by gem package (1 the free gems), and "Shop/NoAds". Returns the package number, -1 for none.
int ShopPackageOf(const PicturePath& p, std::string_view currency, int first, int last) {
    if (p.kind != "Shop" || !p.name.starts_with(currency) || p.name.size() != currency.size() + 1) return -1;
    const int n = p.name.back() - '0';
    return n >= first && n <= last ? n : -1;
}

int CoinPackageOf(const PicturePath& p) { return ShopPackageOf(p, "Coins", 0, 5); }
int GemPackageOf(const PicturePath& p) { return ShopPackageOf(p, "Gems", 1, 6); }

Look Which(const PicturePath& p) {
    if (p.group != "Dialog") return Look::None;
    if (CoinPackageOf(p) >= 0) return Look::CoinPile;
    if (GemPackageOf(p) >= 0) return Look::GemPile;
    if (p.kind == "Shop" && p.name == "NoAds") return Look::NoAds;
    std::string kind, skin;
    if (BoosterLevelOf(p) > 0) return Look::BoosterBackground;
    if (IsSkillIcon(p)) return Look::SkillIcon;
    if (SplitPortrait(p, kind, skin)) return Look::UpgradePortrait;
    if (!p.kind.empty()) return Look::None;
    if (IsToggle(p)) return Look::Toggle;
    if (p.name == "Star1" || p.name == "Star0") return Look::Star;
    if (p.name == "Panel") return Look::Panel;
    if (p.name == "Paper") return Look::Paper;
    if (p.name == "ScrollRoll") return Look::ScrollRoll;
    if (p.name == "Spinner") return Look::Spinner;
    if (ButtonOf(p)) return Look::Button;
    return Look::None;
}

// A wooden frame with gold corner studs around a parchment face; sliced, so the frame keeps
// its width at any panel size.
void DrawPanel(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.RoundRect(2, 2, w - 4, h - 4, 18);
    c.FillOutlined(kWood, kOutline, 3.0);
    c.RoundRect(10, 10, w - 20, h - 20, 10);
    c.FillOutlined(kWood.Darker(0.25), kOutline, 1.5);
    c.RoundRect(16, 16, w - 32, h - 32, 8);
    c.FillOutlined(kParchment.Darker(0.55), kOutline, 1.5);
    for (const auto& [x, y] : {std::pair{9.0, 9.0}, {w - 9, 9.0}, {9.0, h - 9}, {w - 9, h - 9}}) {
        c.Circle(x, y, 5);
        c.FillOutlined(kGold, kOutline, 1.0);
    }
}

// The begin dialog's unrolled sheet at its full size: light parchment with a darker rim and a
// few faint folds.
void DrawPaper(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.RoundRect(3, 3, w - 6, h - 6, 6);
    c.FillOutlined(kParchment.Darker(0.18), kOutline, 2.0);
    c.RoundRect(10, 10, w - 20, h - 20, 4);
    c.Fill(kParchment);
    for (const double y : {h * 0.3, h * 0.5, h * 0.7}) {
        c.RoundRect(18, y, w - 36, 2, 1);
        c.Fill(kParchment.Darker(0.1), 0.6);
    }
}

// A roller of the scroll, held at each side of the paper: a wooden rod, rounded by a lighter
// stripe, with a gold knob at each end.
void DrawScrollRoll(Canvas& c) {
    const double w = c.width(), h = c.height();
    const double knob = w * 0.42;
    c.RoundRect(w * 0.18, knob, w * 0.64, h - 2 * knob, w * 0.2);
    c.FillOutlined(kWood, kOutline, 2.5);
    c.RoundRect(w * 0.3, knob + 4, w * 0.12, h - 2 * knob - 8, w * 0.06);
    c.Fill(kWood.Lighter(0.3), 0.8);
    for (const double y : {knob, h - knob}) {
        c.Circle(w / 2, y, knob - 2);
        c.FillOutlined(kGold, kOutline, 2.0);
        c.Circle(w / 2 - knob * 0.3, y - knob * 0.3, knob * 0.25);
        c.Fill(kGold.Lighter(0.5), 0.8);
    }
}

void DrawButton(Canvas& c, const ButtonState& state) {
    const double w = c.width(), h = c.height();
    const double drop = state.sunk ? 0.0 : 5.0;
    if (!state.sunk) {
        c.RoundRect(2, 7, w - 4, h - 9, (h - 9) / 2);
        c.Fill(state.face.Darker(0.5));
    }
    const double top = state.sunk ? 5.0 : 2.0;
    c.RoundRect(2, top, w - 4, h - 4 - drop - (state.sunk ? 3.0 : 0.0), (h - 9) / 2);
    c.FillOutlined(state.face, kOutline, 2.5);
    c.RoundRect(10, top + 4, w - 20, (h - 9) * 0.32, (h - 9) * 0.16);
    c.Fill(state.face.Lighter(0.35), 0.8);
}

// Twelve dots round a ring, brightest at the top and fading clockwise behind it, so that a
// turning spinner reads as moving.
void DrawSpinner(Canvas& c) {
    const double cx = c.width() / 2.0, cy = c.height() / 2.0;
    const double ring = c.width() * 0.36;
    constexpr int kDots = 12;
    for (int i = 0; i < kDots; ++i) {
        const double angle = -std::numbers::pi / 2 - 2 * std::numbers::pi * i / kDots;
        const double fade = 1.0 - static_cast<double>(i) / kDots;
        c.Circle(cx + ring * std::cos(angle), cy + ring * std::sin(angle), c.width() * (0.05 + 0.04 * fade));
        c.FillOutlined(kGold.Mix(kParchment, 1.0 - fade), kOutline, 1.5, 0.25 + 0.75 * fade);
    }
}

// A round wooden switch with a music note or a speaker; off, it is greyed and struck through.
void DrawToggle(Canvas& c, const PicturePath& p) {
    const double s = c.width();
    const bool on = p.name.back() == '1';
    const Rgb face = on ? kWood : kWood.Mix({0.5, 0.5, 0.48}, 0.7);
    c.Circle(s / 2, s / 2 + 3, s * 0.45);
    c.Fill(face.Darker(0.5));
    c.Circle(s / 2, s / 2, s * 0.45);
    c.FillOutlined(face, kOutline, 2.5);
    c.Circle(s / 2, s / 2, s * 0.36);
    c.FillOutlined(face.Lighter(0.15), kOutline, 1.0);
    const Rgb ink = on ? kParchment : kParchment.Darker(0.35);
    if (p.name.starts_with("Music")) {
        // Two quavers joined by a beam.
        c.Limb(s * 0.40, s * 0.66, s * 0.40, s * 0.30, s * 0.05, ink);
        c.Limb(s * 0.64, s * 0.60, s * 0.64, s * 0.24, s * 0.05, ink);
        c.Polygon({{s * 0.38, s * 0.26}, {s * 0.66, s * 0.20}, {s * 0.66, s * 0.30}, {s * 0.38, s * 0.36}});
        c.Fill(ink);
        c.Circle(s * 0.34, s * 0.68, s * 0.08);
        c.FillOutlined(ink, kOutline, 1.0);
        c.Circle(s * 0.58, s * 0.62, s * 0.08);
        c.FillOutlined(ink, kOutline, 1.0);
    } else {
        // A speaker with two sound waves.
        c.Polygon({{s * 0.26, s * 0.42}, {s * 0.36, s * 0.42}, {s * 0.50, s * 0.28}, {s * 0.50, s * 0.72},
                   {s * 0.36, s * 0.58}, {s * 0.26, s * 0.58}});
        c.FillOutlined(ink, kOutline, 1.0);
        cairo_t* cr = c.context();
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (const double r : {0.12, 0.22}) {
            cairo_new_path(cr);
            cairo_arc(cr, s * 0.52, s * 0.5, s * r, -0.9, 0.9);
            cairo_set_line_width(cr, s * 0.045);
            cairo_set_source_rgb(cr, ink.r, ink.g, ink.b);
            cairo_stroke(cr);
        }
    }
    if (!on) {
        c.Limb(s * 0.24, s * 0.24, s * 0.76, s * 0.76, s * 0.09, kOutline);
        c.Limb(s * 0.24, s * 0.24, s * 0.76, s * 0.76, s * 0.06, {0.85, 0.2, 0.15});
    }
}

// A five-pointed star of the rating row: lit gold, or an unlit dark hollow of the same shape.
void DrawStar(Canvas& c, bool lit) {
    const double s = c.width();
    cairo_t* cr = c.context();
    cairo_new_path(cr);
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0 ? 0.46 : 0.2) * s;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        const double x = s / 2 + r * std::cos(a), y = s * 0.53 + r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    cairo_close_path(cr);
    c.FillOutlined(lit ? kGold : kWood.Darker(0.45), kOutline, 2.5);
    if (lit) {
        c.Circle(s * 0.44, s * 0.40, s * 0.07);
        c.Fill(kGold.Lighter(0.6), 0.8);
    }
}

// The booster shop's backdrop: a dusk sky over dunes in a wooden frame, richer as the player
// gets further: more gems in the frame, a brighter sky and, from level 10, a golden border.
void DrawBoosterBackground(Canvas& c, int level) {
    const double w = c.width(), h = c.height();
    const double t = level >= 10 ? 1.0 : level >= 4 ? 0.66 : level >= 3 ? 0.33 : 0.0;
    const Rgb sky = Rgb{0.35, 0.42, 0.62}.Mix({0.95, 0.62, 0.35}, t);
    c.RoundRect(2, 2, w - 4, h - 4, 20);
    c.FillOutlined(level >= 10 ? kGold : kWood, kOutline, 3.0);
    c.RoundRect(14, 14, w - 28, h - 28, 12);
    c.FillOutlined(sky, kOutline, 1.5);
    c.Circle(w * 0.72, h * 0.38, h * 0.12);
    c.Fill(kParchment.Lighter(0.3), 0.5 + 0.5 * t);
    c.Polygon({{14, h * 0.72}, {w * 0.3, h * 0.58}, {w * 0.55, h * 0.70}, {w * 0.8, h * 0.6}, {w - 14, h * 0.68},
               {w - 14, h - 14}, {14, h - 14}});
    c.Fill(kParchment.Darker(0.2 - 0.1 * t));
    const int gems = level >= 10 ? 6 : level >= 4 ? 4 : level >= 3 ? 2 : 0;
    for (int i = 0; i < gems; ++i) {
        const double x = w * (i + 0.5) / gems, y = 8.0;
        c.Polygon({{x, y - 6}, {x + 6, y}, {x, y + 6}, {x - 6, y}});
        c.FillOutlined(Rgb{0.3, 0.75, 0.95}.Mix({0.85, 0.25, 0.6}, static_cast<double>(i) / 6), kOutline, 1.0);
    }
}

// A skill's effect drawn on a round parchment badge: a heart (health), a gold coin (gold), a
// double chevron (speed), a shield (defense), a sack (bag), a blade (damage), a small hooded
// figure (minion).
void DrawSkillIcon(Canvas& c, const std::string& effect) {
    const double s = c.width();
    c.Circle(s / 2, s / 2 + 2, s * 0.46);
    c.Fill(kWood.Darker(0.5));
    c.Circle(s / 2, s / 2, s * 0.46);
    c.FillOutlined(kParchment, kOutline, 2.5);
    constexpr Rgb kRed{0.82, 0.2, 0.16};
    constexpr Rgb kSteel{0.72, 0.76, 0.82};
    constexpr Rgb kBlue{0.25, 0.45, 0.85};
    if (effect == "health") {
        c.Circle(s * 0.38, s * 0.42, s * 0.14);
        c.Fill(kRed);
        c.Circle(s * 0.62, s * 0.42, s * 0.14);
        c.Fill(kRed);
        c.Polygon({{s * 0.25, s * 0.47}, {s * 0.75, s * 0.47}, {s * 0.5, s * 0.78}});
        c.Fill(kRed);
        c.Circle(s * 0.36, s * 0.38, s * 0.04);
        c.Fill(kRed.Lighter(0.6));
    } else if (effect == "gold") {
        for (const double dy : {0.12, 0.0}) {
            c.Circle(s * 0.5, s * (0.5 + dy), s * 0.24);
            c.FillOutlined(kGold, kOutline, 2.0);
        }
        c.Circle(s * 0.5, s * 0.5, s * 0.14);
        c.FillOutlined(kGold.Lighter(0.3), kOutline, 1.0);
    } else if (effect == "speed") {
        for (const double x : {0.3, 0.5}) {
            c.Polygon({{s * x, s * 0.28}, {s * (x + 0.12), s * 0.28}, {s * (x + 0.28), s * 0.5},
                       {s * (x + 0.12), s * 0.72}, {s * x, s * 0.72}, {s * (x + 0.16), s * 0.5}});
            c.FillOutlined(kGreen, kOutline, 1.5);
        }
    } else if (effect == "defense") {
        c.Polygon({{s * 0.28, s * 0.26}, {s * 0.72, s * 0.26}, {s * 0.7, s * 0.56}, {s * 0.5, s * 0.78},
                   {s * 0.3, s * 0.56}});
        c.FillOutlined(kBlue, kOutline, 2.0);
        c.Limb(s * 0.5, s * 0.3, s * 0.5, s * 0.7, s * 0.06, kGold);
    } else if (effect == "bag") {
        c.Circle(s * 0.5, s * 0.58, s * 0.22);
        c.FillOutlined(kWood, kOutline, 2.0);
        c.Polygon({{s * 0.4, s * 0.24}, {s * 0.6, s * 0.24}, {s * 0.56, s * 0.38}, {s * 0.44, s * 0.38}});
        c.FillOutlined(kWood.Lighter(0.2), kOutline, 1.5);
        c.Circle(s * 0.5, s * 0.6, s * 0.08);
        c.FillOutlined(kGold, kOutline, 1.0);
    } else if (effect == "damage") {
        c.Polygon({{s * 0.7, s * 0.2}, {s * 0.78, s * 0.22}, {s * 0.42, s * 0.62}, {s * 0.36, s * 0.56}});
        c.FillOutlined(kSteel, kOutline, 1.5);
        c.Limb(s * 0.28, s * 0.5, s * 0.48, s * 0.7, s * 0.07, kGold);
        c.Limb(s * 0.38, s * 0.62, s * 0.26, s * 0.74, s * 0.07, kWood);
    } else {
        c.Circle(s * 0.5, s * 0.36, s * 0.12);
        c.FillOutlined(kParchment.Darker(0.1), kOutline, 1.5);
        c.Polygon({{s * 0.5, s * 0.2}, {s * 0.72, s * 0.76}, {s * 0.28, s * 0.76}});
        c.FillOutlined(Rgb{0.45, 0.25, 0.6}, kOutline, 2.0);
        c.Circle(s * 0.5, s * 0.42, s * 0.08);
        c.Fill(kOutline);
    }
}

// A heap of `count` coins or gems, stacked in rows that narrow upwards, on the canvas's floor:
// the dearer the package, the bigger the heap.
void DrawPile(Canvas& c, int count, void (*piece)(Canvas&)) {
    int rows = 1;
    while (rows * (rows + 1) / 2 < count) ++rows;
    const double w = c.width(), h = c.height();
    const double size = std::min(w / (rows + 0.2), h / (0.62 * rows + 0.45));
    cairo_t* cr = c.context();
    int left = count;
    for (int row = 0; left > 0; ++row) {
        const int inRow = std::min(left, rows - row);
        left -= inRow;
        for (int i = 0; i < inRow; ++i) {
            const double x = w / 2 + (i - (inRow - 1) / 2.0) * size * 0.92 - size / 2;
            const double y = h - size - row * size * 0.62 - 2;
            cairo_save(cr);
            cairo_translate(cr, x, y);
            cairo_scale(cr, size / w, size / w);
            piece(c);
            cairo_restore(cr);
        }
    }
}

// The no-ads offer: a little screen with a play mark, struck through by a red ring.
void DrawNoAds(Canvas& c) {
    const double w = c.width(), h = c.height();
    const double cx = w / 2, cy = h / 2, r = h * 0.44;
    c.RoundRect(cx - r * 0.8, cy - r * 0.55, r * 1.6, r * 1.1, r * 0.12);
    c.FillOutlined(kParchment, kOutline, 2.5);
    c.Polygon({{cx - r * 0.22, cy - r * 0.3}, {cx + r * 0.32, cy}, {cx - r * 0.22, cy + r * 0.3}});
    c.FillOutlined(kGreen, kOutline, 1.5);
    const Rgb red{0.85, 0.2, 0.15};
    cairo_t* cr = c.context();
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, r * 0.2);
    cairo_set_source_rgb(cr, kOutline.r, kOutline.g, kOutline.b);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, r * 0.9, 0, 2 * std::numbers::pi);
    cairo_set_line_width(cr, r * 0.13);
    cairo_set_source_rgb(cr, red.r, red.g, red.b);
    cairo_stroke(cr);
    const double d = r * 0.9 * std::numbers::sqrt2 / 2;
    c.Limb(cx - d, cy - d, cx + d, cy + d, r * 0.2, kOutline);
    c.Limb(cx - d, cy - d, cx + d, cy + d, r * 0.13, red);
}

// Pieces in the heap of each shop package, from the free one up.
constexpr int kPileSizes[] = {2, 3, 5, 8, 11, 15};

constexpr const char* kUnknown =
    "no dialog picture of this name (Panel, Paper, ScrollRoll, Spinner, "
    "Button<Ok|Red|Blue|Gold>[Hovered|Pressed|Disabled], Music0/1, Sound0/1, "
    "Star0/1, Booster/booster_bg_level<1|3|4|10>, Upgrade/<Kind>_<Level0-3|Up0-3>, "
    "Skill/<health|gold|speed|defense|bag|damage|minion>, Shop/Coins<0-5>, Shop/Gems<1-6>, Shop/NoAds)";

}  // namespace

bool DialogPainter::Knows(const PicturePath& picture) { return Which(picture) != Look::None; }

DialogPainter::Size DialogPainter::CanvasSize(const PicturePath& picture) {
    switch (Which(picture)) {
        case Look::Panel: return {96, 96};
        case Look::Paper: return {500, 300};
        case Look::ScrollRoll: return {48, 320};
        case Look::Button: return {180, 64};
        case Look::Spinner: return {120, 120};
        case Look::Toggle: return {96, 96};
        case Look::Star: return {80, 80};
        case Look::BoosterBackground: return {512, 288};
        case Look::UpgradePortrait: return {160, 200};
        case Look::SkillIcon: return {96, 96};
        case Look::CoinPile:
        case Look::GemPile: return {160, 128};
        case Look::NoAds: return {128, 128};
        case Look::None: break;
    }
    throw ArtError(kUnknown);
}

void DialogPainter::Draw(Canvas& canvas, const PicturePath& picture) {
    switch (Which(picture)) {
        case Look::Panel: return DrawPanel(canvas);
        case Look::Paper: return DrawPaper(canvas);
        case Look::ScrollRoll: return DrawScrollRoll(canvas);
        case Look::Button: return DrawButton(canvas, *ButtonOf(picture));
        case Look::Spinner: return DrawSpinner(canvas);
        case Look::Toggle: return DrawToggle(canvas, picture);
        case Look::Star: return DrawStar(canvas, picture.name == "Star1");
        case Look::BoosterBackground: return DrawBoosterBackground(canvas, BoosterLevelOf(picture));
        case Look::UpgradePortrait: {
            std::string kind, skin;
            SplitPortrait(picture, kind, skin);
            // The miner's "Up" tiers are its "Level" looks.
            if (kind == "Miner") skin = "Level" + skin.substr(2);
            return HudPainter::DrawPortrait(canvas, kind, skin, 1.0);
        }
        case Look::SkillIcon: return DrawSkillIcon(canvas, picture.name);
        case Look::CoinPile: return DrawPile(canvas, kPileSizes[CoinPackageOf(picture)], HudPainter::DrawCoin);
        case Look::GemPile: return DrawPile(canvas, kPileSizes[GemPackageOf(picture) - 1], HudPainter::DrawGem);
        case Look::NoAds: return DrawNoAds(canvas);
        case Look::None: break;
    }
    throw ArtError(kUnknown);
}

}  // namespace artgen
