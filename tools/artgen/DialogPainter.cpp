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

enum class Look { Panel, Paper, ScrollRoll, Button, Spinner, Toggle, Star, BoosterBackground, UpgradePortrait, None };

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

Look Which(const PicturePath& p) {
    if (p.group != "Dialog") return Look::None;
    std::string kind, skin;
    if (BoosterLevelOf(p) > 0) return Look::BoosterBackground;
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

constexpr const char* kUnknown =
    "no dialog picture of this name (Panel, Paper, ScrollRoll, Spinner, "
    "Button<Ok|Red|Blue|Gold>[Hovered|Pressed|Disabled], Music0/1, Sound0/1, "
    "Star0/1, Booster/booster_bg_level<1|3|4|10>, Upgrade/<Kind>_<Level0-3|Up0-3>)";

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
        case Look::None: break;
    }
    throw ArtError(kUnknown);
}

}  // namespace artgen
