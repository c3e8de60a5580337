/*
 * Draws the pictures of the UI group with cairo. A table built on first use ties each picture name
 * to a canvas size and a drawing function; CanvasSize and Draw both look the path up there, so a
 * canvas made to the reported size suits the drawing. The drawing functions set out their shapes
 * mostly as fractions of the canvas width and paint from back to front, so the order of calls
 * decides what covers what. Portraits work differently: another painter draws the figure on a
 * canvas of its own, whose painted area is then measured, scaled and copied over.
 */
#include "HudPainter.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "ArtError.h"
#include "Palette.h"
#include "PropPainter.h"
#include "UnitPainter.h"

namespace artgen {
namespace {

constexpr double kTau = 2 * M_PI;

const Rgb kWood{0.52, 0.34, 0.18};
const Rgb kGold{0.98, 0.80, 0.24};
const Rgb kSteel{0.70, 0.74, 0.80};
const Rgb kBlue{0.18, 0.42, 0.92};
const Rgb kInk{0.10, 0.08, 0.06};
const Rgb kWhite{1, 1, 1};

// Button looks: the same frame, lit when hovered, sunk when pressed, grey when disabled.
enum class Look { Normal, Hovered, Pressed, Disabled };

// Derives a button's look from its one base colour. Disabled averages the channels and then moves
// 40% towards mid grey: kWood (0.52, 0.34, 0.18) averages 0.347 and ends at about 0.408 in each
// channel, so disabled buttons of different colours come out close to each other.
Rgb Shade(Rgb colour, Look look) {
    switch (look) {
        case Look::Normal: return colour;
        case Look::Hovered: return colour.Lighter(0.2);
        case Look::Pressed: return colour.Darker(0.25);
        case Look::Disabled: {
            const double grey = (colour.r + colour.g + colour.b) / 3;
            return Rgb{grey, grey, grey}.Mix({0.5, 0.5, 0.5}, 0.4);
        }
    }
    // Every enumerator returns above, so this only serves a value outside the enum; without it
    // such a value would run off the end of the function, which is undefined behaviour.
    return colour;
}

// A rounded plaque with an edge and a light band along its top.
void Plaque(Canvas& c, double x, double y, double w, double h, double r, Rgb face, double alpha = 1.0) {
    c.RoundRect(x, y, w, h, r);
    // The edge is 3% of the plaque's width but at least 2, a floor that takes over below a width
    // of about 67. A 122 wide plaque gets 3.66.
    c.FillOutlined(face, face.Darker(0.55), std::max(2.0, w * 0.03), alpha);
    c.RoundRect(x + w * 0.08, y + h * 0.07, w * 0.84, h * 0.22, r * 0.6);
    // The band's opacity is scaled by the plaque's own, so a translucent plaque does not get a
    // glaring stripe: at alpha 0.82 the band is painted at about 0.37.
    c.Fill(face.Lighter(0.35), 0.45 * alpha);
}

void Disc(Canvas& c, double cx, double cy, double r, Rgb face, double alpha = 1.0) {
    c.Circle(cx, cy, r);
    c.FillOutlined(face, face.Darker(0.55), std::max(2.0, r * 0.08), alpha);
    cairo_t* cr = c.context();
    // cairo_arc joins its start to the current point with a line when there is one, so the path is
    // emptied first. Cairo's y axis points down, hence the angles from 1.1 pi to 1.9 pi pass over
    // the top of the disc and leave a highlight there.
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, r * 0.78, M_PI * 1.1, M_PI * 1.9);
    cairo_set_line_width(cr, r * 0.12);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.35 * alpha);
    cairo_stroke(cr);
}

// Only lays down a closed path; the caller must fill it straight after, before another shape
// starts a new path.
void Star(Canvas& c, double cx, double cy, double outer, double inner, int points, double turn = 0) {
    cairo_t* cr = c.context();
    cairo_new_path(cr);
    for (int i = 0; i < points * 2; ++i) {
        const double r = i % 2 == 0 ? outer : inner;
        // Corners alternate between the outer and inner radius, half a point's turn apart,
        // starting straight up. With 5 points that is 10 corners 36 degrees apart: an outer one at
        // -90 degrees, an inner one at -54, and so on.
        const double a = -M_PI / 2 + turn + i * M_PI / points;
        const double x = cx + r * std::cos(a);
        const double y = cy + r * std::sin(a);
        if (i == 0) {
            cairo_move_to(cr, x, y);
        } else {
            cairo_line_to(cr, x, y);
        }
    }
    cairo_close_path(cr);
}

void Coin(Canvas& c) {
    const double s = c.width();
    Disc(c, s / 2, s / 2, s * 0.44, kGold);
    c.Circle(s / 2, s / 2, s * 0.3);
    c.FillOutlined(kGold.Darker(0.12), kGold.Darker(0.5), s * 0.03);
    Star(c, s / 2, s / 2, s * 0.18, s * 0.08, 5);
    c.Fill(kGold.Lighter(0.4));
}

void Gem(Canvas& c) {
    const double s = c.width();
    const Rgb gem{0.25, 0.85, 0.55};
    // The outline is widest at 0.4 of the height, where the dark line drawn last joins its two
    // side corners; move those corners and that line together.
    c.Polygon({{s * 0.5, s * 0.9}, {s * 0.08, s * 0.4}, {s * 0.25, s * 0.14}, {s * 0.75, s * 0.14}, {s * 0.92, s * 0.4}});
    c.FillOutlined(gem, gem.Darker(0.55), s * 0.04);
    c.Polygon({{s * 0.5, s * 0.9}, {s * 0.32, s * 0.4}, {s * 0.5, s * 0.14}, {s * 0.68, s * 0.4}});
    c.Fill(gem.Lighter(0.3), 0.6);
    c.Limb(s * 0.08, s * 0.4, s * 0.92, s * 0.4, s * 0.025, gem.Darker(0.4));
}

void Army(Canvas& c) {
    const double s = c.width();
    for (int i = 0; i < 3; ++i) {
        // Figures stand 0.22 apart but their bodies are 0.26 wide, so each overlaps the one before
        // it by 0.04 of the canvas. The middle one is set higher by 0.08.
        const double x = s * (0.28 + i * 0.22);
        const double y = s * (i == 1 ? 0.34 : 0.42);
        c.Circle(x, y, s * 0.11);
        c.FillOutlined(kBlue.Lighter(0.2), kBlue.Darker(0.6), s * 0.03);
        c.RoundRect(x - s * 0.13, y + s * 0.12, s * 0.26, s * 0.34, s * 0.08);
        c.FillOutlined(kBlue, kBlue.Darker(0.6), s * 0.03);
    }
}

void Clock(Canvas& c) {
    const double s = c.width();
    Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.92, 0.92, 0.88});
    // The y axis points down, so ending at 0.24 makes this hand point straight up. The second,
    // shorter hand ends right of and a little below the centre, between three and four o'clock.
    c.Limb(s / 2, s / 2, s / 2, s * 0.24, s * 0.07, kInk);
    c.Limb(s / 2, s / 2, s * 0.7, s * 0.58, s * 0.06, kInk);
}

void Panel(Canvas& c) { Plaque(c, 2, 2, c.width() - 4, c.height() - 4, c.height() * 0.4, Rgb{0.16, 0.14, 0.18}, 0.82); }

void CreateFrame(Canvas& c, Look look) {
    const double s = c.width();
    Plaque(c, 3, 3, s - 6, s - 6, s * 0.16, Shade(kWood, look));
    c.RoundRect(s * 0.1, s * 0.1, s * 0.8, s * 0.62, s * 0.1);
    // The window is shaded along with the frame, so a disabled button loses the colour of both.
    c.Fill(Shade(Rgb{0.55, 0.75, 0.95}, look));
}

void RoundButton(Canvas& c, Look look, Rgb face) {
    const double s = c.width();
    Disc(c, s / 2, s / 2, s * 0.45, Shade(face, look));
}

void Cancel(Canvas& c) {
    const double s = c.width();
    Disc(c, s / 2, s / 2, s * 0.44, Rgb{0.86, 0.2, 0.18});
    c.Limb(s * 0.33, s * 0.33, s * 0.67, s * 0.67, s * 0.12, kWhite);
    c.Limb(s * 0.67, s * 0.33, s * 0.33, s * 0.67, s * 0.12, kWhite);
}

void Highlight(Canvas& c) {
    const double s = c.width();
    cairo_t* cr = c.context();
    // Cairo extends the first colour stop inwards, so the glow is even up to 0.3 of the width and
    // then fades to nothing at 0.5, the radius of the circle filled below. On a 128 canvas that is
    // from 38.4 to 64, and the circle shows no hard rim.
    cairo_pattern_t* glow = cairo_pattern_create_radial(s / 2, s / 2, s * 0.3, s / 2, s / 2, s * 0.5);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1.0, 0.9, 0.35, 0.95);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1.0, 0.8, 0.2, 0.0);
    cairo_set_source(cr, glow);
    c.Circle(s / 2, s / 2, s * 0.5);
    cairo_fill(cr);
    // The context holds its own reference to the pattern from cairo_set_source on; this gives up
    // the one returned at creation, which would otherwise leak.
    cairo_pattern_destroy(glow);
}

void Arrowhead(Canvas& c, double s, bool left) {
    // The sign mirrors every x offset about the centre, so both directions share one set of
    // numbers. Pointing left on a 64 canvas, the tip lies at 32 - 0.3 * 64 = 12.8.
    const double dir = left ? -1 : 1;
    const double cx = s / 2;
    c.Polygon({{cx + dir * s * 0.3, s / 2}, {cx - dir * s * 0.02, s * 0.22}, {cx - dir * s * 0.02, s * 0.78}});
    c.FillOutlined(kWhite, kInk, s * 0.03);
    // Drawn after the head so that the white shaft covers the dark edge where the two meet.
    c.Limb(cx - dir * s * 0.02, s / 2, cx - dir * s * 0.3, s / 2, s * 0.14, kWhite);
}

void IconRetreat(Canvas& c) { Arrowhead(c, c.width(), true); }
void IconAttack(Canvas& c) {
    const double s = c.width();
    c.Limb(s * 0.2, s * 0.8, s * 0.8, s * 0.2, s * 0.09, kSteel);
    c.Limb(s * 0.8, s * 0.8, s * 0.2, s * 0.2, s * 0.09, kSteel);
    // The grips lie over the lower ends of the blades and are wider (0.12 against 0.09), so they
    // must come after them to hide the steel.
    c.Limb(s * 0.2, s * 0.8, s * 0.32, s * 0.68, s * 0.12, kWood);
    c.Limb(s * 0.8, s * 0.8, s * 0.68, s * 0.68, s * 0.12, kWood);
}
void IconDefend(Canvas& c) {
    const double s = c.width();
    c.Polygon({{s * 0.5, s * 0.9}, {s * 0.18, s * 0.6}, {s * 0.2, s * 0.16}, {s * 0.8, s * 0.16}, {s * 0.82, s * 0.6}});
    c.FillOutlined(kSteel, kInk, s * 0.04);
    c.Limb(s * 0.5, s * 0.22, s * 0.5, s * 0.78, s * 0.08, kBlue);
}
void IconPause(Canvas& c) {
    const double s = c.width();
    c.Limb(s * 0.38, s * 0.28, s * 0.38, s * 0.72, s * 0.14, kWhite);
    c.Limb(s * 0.62, s * 0.28, s * 0.62, s * 0.72, s * 0.14, kWhite);
}

void BoosterFrame(Canvas& c, Look look) {
    const double s = c.width();
    Plaque(c, 3, 3, s - 6, s - 6, s * 0.2, Shade(Rgb{0.30, 0.22, 0.42}, look));
}

void Toggle(Canvas& c) {
    const double s = c.width();
    Star(c, s / 2, s / 2, s * 0.44, s * 0.24, 8);
    c.FillOutlined(kGold, kGold.Darker(0.55), s * 0.04);
    c.Circle(s / 2, s / 2, s * 0.14);
    // The same colour as the normal face in BoosterFrame, so the hub looks like a hole when the
    // star lies on such a frame.
    c.Fill(Rgb{0.30, 0.22, 0.42});
}

void Shop(Canvas& c) {
    const double s = c.width();
    Disc(c, s / 2, s / 2, s * 0.44, Rgb{0.25, 0.7, 0.3});
    c.Limb(s / 2, s * 0.28, s / 2, s * 0.72, s * 0.13, kWhite);
    c.Limb(s * 0.28, s / 2, s * 0.72, s / 2, s * 0.13, kWhite);
}

void ValueBox(Canvas& c) {
    const double s = c.width();
    c.Circle(s / 2, s / 2, s * 0.46);
    c.FillOutlined(Rgb{0.86, 0.2, 0.18}, kInk, s * 0.06);
}

void FillSquare(Canvas& c) {
    c.RoundRect(0, 0, c.width(), c.height(), c.width() * 0.18);
    c.Fill(kWhite);
}

void CloudShape(Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    const Rgb cloud{0.97, 0.98, 1.0};
    // Only the first entry names its type, and the others are converted to it. Centres scale with
    // both sides but the radius with the height alone, which keeps the puffs round on a canvas
    // twice as wide as high: the largest has a radius of 128 * 0.3 * 1.4 = 53.8.
    for (auto [x, y, r] : {std::tuple{0.25, 0.62, 0.22}, {0.45, 0.45, 0.3}, {0.68, 0.55, 0.24}, {0.82, 0.68, 0.16}}) {
        c.Circle(w * x, h * y, h * r * 1.4);
        c.Fill(cloud, 0.92);
    }
    c.RoundRect(w * 0.1, h * 0.6, w * 0.82, h * 0.3, h * 0.15);
    c.Fill(cloud, 0.92);
}

// Booster icons: each kind's emblem on its own colour.
void BoosterIcon(Canvas& c, const std::string& name) {
    const double s = c.width();
    cairo_t* cr = c.context();
    auto pick = [&](double x0, double y0, double x1, double y1) { c.Limb(x0, y0, x1, y1, s * 0.08, kSteel); };
    if (name == "booster_miner_harder") {
        Disc(c, s / 2, s / 2, s * 0.42, kGold.Darker(0.1));
        pick(s * 0.3, s * 0.72, s * 0.66, s * 0.32);
        c.Limb(s * 0.48, s * 0.2, s * 0.84, s * 0.44, s * 0.08, kSteel.Darker(0.2));
    } else if (name == "booster_sword_rage") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.85, 0.25, 0.15});
        c.Limb(s * 0.3, s * 0.74, s * 0.72, s * 0.24, s * 0.09, kSteel);
        c.Limb(s * 0.26, s * 0.56, s * 0.46, s * 0.78, s * 0.08, kGold);
    } else if (name == "booster_healer") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.95, 0.95, 0.92});
        c.Limb(s / 2, s * 0.28, s / 2, s * 0.72, s * 0.16, Rgb{0.2, 0.75, 0.3});
        c.Limb(s * 0.28, s / 2, s * 0.72, s / 2, s * 0.16, Rgb{0.2, 0.75, 0.3});
    } else if (name == "booster_rain_arrow") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.35, 0.55, 0.85});
        // Each x is where an arrow's shaft starts at the top; the shaft and head drift left on the
        // way down, so all three slant alike. For 0.34 the shaft ends at 0.28 and the tip at 0.27.
        for (double x : {0.34, 0.5, 0.66}) {
            c.Limb(s * x, s * 0.2, s * (x - 0.06), s * 0.7, s * 0.04, kWood.Lighter(0.3));
            c.Polygon({{s * (x - 0.07), s * 0.8}, {s * (x - 0.12), s * 0.66}, {s * (x + 0.0), s * 0.68}});
            c.Fill(kSteel);
        }
    } else if (name == "booster_spear_madness") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.6, 0.2, 0.6});
        c.Limb(s * 0.24, s * 0.76, s * 0.7, s * 0.3, s * 0.06, kWood);
        c.Polygon({{s * 0.8, s * 0.2}, {s * 0.62, s * 0.28}, {s * 0.72, s * 0.38}});
        c.FillOutlined(kSteel, kInk, s * 0.02);
    } else if (name == "booster_golden_spear") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.25, 0.2, 0.35});
        c.Limb(s * 0.24, s * 0.76, s * 0.7, s * 0.3, s * 0.07, kGold);
        c.Polygon({{s * 0.82, s * 0.18}, {s * 0.6, s * 0.27}, {s * 0.73, s * 0.4}});
        c.FillOutlined(kGold.Lighter(0.3), kGold.Darker(0.5), s * 0.02);
    } else if (name == "booster_statue_turret") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.55, 0.6, 0.65});
        c.RoundRect(s * 0.34, s * 0.3, s * 0.32, s * 0.46, s * 0.04);
        c.FillOutlined(Rgb{0.88, 0.9, 0.94}, kInk, s * 0.03);
        c.Polygon({{s * 0.3, s * 0.3}, {s * 0.5, s * 0.16}, {s * 0.7, s * 0.3}});
        c.FillOutlined(kBlue, kInk, s * 0.03);
    } else if (name == "booster_griffon") {
        Disc(c, s / 2, s / 2, s * 0.42, Rgb{0.95, 0.7, 0.3});
        c.Polygon({{s * 0.2, s * 0.4}, {s * 0.5, s * 0.55}, {s * 0.8, s * 0.4}, {s * 0.62, s * 0.62}, {s * 0.5, s * 0.8},
                   {s * 0.38, s * 0.62}});
        c.FillOutlined(kWood.Lighter(0.2), kInk, s * 0.03);
    } else {
        // A name listed in Table() without a branch here ends up in this throw, and only when its
        // picture is drawn, since the table merely stores the call. A new icon needs both.
        throw ArtError(fmt::format("no booster icon \"{}\"", name));
    }
    // The current path is not part of what cairo_save and cairo_restore keep, so a leftover one
    // would outlive the caller's restore.
    cairo_new_path(cr);
}

// The box of the pixels with ink on them; the whole surface when there are none.
struct Box {
    // Both corners are inclusive, so a width is x1 - x0 + 1.
    int x0, y0, x1, y1;
};
Box InkBox(cairo_surface_t* surface) {
    // Cairo may still hold drawing back; flushing is required before the pixels are read directly.
    cairo_surface_flush(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Starts inside out, so the first inked pixel sets all four sides, and x1 stays -1 when there
    // is none.
    Box box{w, h, -1, -1};
    for (int y = 0; y < h; ++y) {
        // The stride counts bytes and may exceed the row's pixels, so it is added before the cast.
        // The reading relies on 32-bit pixels with alpha in the top byte, as in cairo's ARGB32.
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // Any alpha above zero counts as ink, so the faint pixels of smoothed edges widen the
            // box too.
            if ((row[x] >> 24) == 0) continue;
            box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
        }
    }
    // Without this an empty drawing would report a width of -w, and DrawPortrait would compute a
    // negative scale from it.
    if (box.x1 < 0) return {0, 0, w - 1, h - 1};
    return box;
}

struct Entry {
    int width;
    int height;
    std::function<void(Canvas&)> draw;
};

// The static is initialised once, on the first call, and is const from then on, so references to
// its entries stay valid for the rest of the program.
const std::map<std::string, Entry>& Table() {
    static const std::map<std::string, Entry> table = [] {
        std::map<std::string, Entry> t;
        const std::pair<const char*, Look> looks[] = {
            {"", Look::Normal}, {"_hover", Look::Hovered}, {"_pressed", Look::Pressed}, {"_disabled", Look::Disabled}};
        for (const auto& [suffix, look] : looks) {
            // The lambdas outlive the loop and so capture by value; the plain local is there
            // because a structured binding cannot be captured before C++20.
            const Look l = look;
            t[std::string("button_create") + suffix] = {128, 128, [l](Canvas& c) { CreateFrame(c, l); }};
            t[std::string("button_round") + suffix] = {96, 96, [l](Canvas& c) { RoundButton(c, l, kWood); }};
            t[std::string("button_booster") + suffix] = {96, 96, [l](Canvas& c) { BoosterFrame(c, l); }};
        }
        t["hud_panel"] = {256, 64, Panel};
        t["coin"] = {64, 64, Coin};
        t["gem"] = {64, 64, Gem};
        t["army_icon"] = {64, 64, Army};
        t["clock_icon"] = {64, 64, Clock};
        t["button_cancel"] = {48, 48, Cancel};
        t["command_highlight"] = {128, 128, Highlight};
        t["icon_retreat"] = {64, 64, IconRetreat};
        t["icon_defend"] = {64, 64, IconDefend};
        t["icon_attack"] = {64, 64, IconAttack};
        t["icon_pause"] = {64, 64, IconPause};
        t["booster_toggle"] = {64, 64, Toggle};
        t["button_shop"] = {64, 64, Shop};
        t["value_box"] = {32, 32, ValueBox};
        t["fill_square"] = {96, 96, FillSquare};
        t["cloud"] = {256, 128, CloudShape};
        for (const char* name : {"booster_miner_harder", "booster_sword_rage", "booster_healer", "booster_rain_arrow",
                                 "booster_spear_madness", "booster_golden_spear", "booster_statue_turret",
                                 "booster_griffon"}) {
            const std::string icon = name;
            t[icon] = {80, 80, [icon](Canvas& c) { BoosterIcon(c, icon); }};
        }
        for (const char* kind : {"Miner", "Sword", "Archer", "Spear", "Wizard", "Giant"}) {
            // The unit keeps its capital for the painters' lookup while the picture name is
            // lowered: "Miner" is drawn for "portrait_miner". The cast to unsigned char matters
            // because tolower is undefined for negative values.
            const std::string unit = kind;
            std::string name = "portrait_" + unit;
            for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            t[name] = {96, 96, [unit](Canvas& c) { HudPainter::DrawPortrait(c, unit, "", 0.68); }};
        }
        return t;
    }();
    return table;
}

// Goes by group and name only, so a frame number split off by PicturePath::Parse plays no part:
// "Textures/UI/coin_3" finds the entry "coin".
const Entry& Find(const PicturePath& picture) {
    const auto found = Table().find(picture.name);
    if (picture.group != "UI" || found == Table().end()) {
        throw ArtError(fmt::format("picture path \"{}\": not a battle screen picture", picture.path));
    }
    return found->second;
}

}  // namespace

// Draws the whole figure at its own size first, then places it by its inked pixels rather than its
// canvas, so empty margins around a figure do not shrink or shift the portrait. `shown` must be
// above 0, since the scale divides by it.
void HudPainter::DrawPortrait(Canvas& c, const std::string& kind, const std::string& skin, double shown) {
    const bool statue = kind == "Statue";
    const auto size = statue ? PropPainter::CanvasSize(PicturePath::Parse("Textures/Units/Statue/idle_0"))
                             : PropPainter::Size{UnitPainter::CanvasSize(kind).width, UnitPainter::CanvasSize(kind).height};
    Canvas figure(size.width, size.height);
    if (statue) {
        // An empty skin must leave out its slash as well, because Parse rejects an empty segment.
        PropPainter::Draw(figure, PicturePath::Parse(fmt::format("Textures/Units/Statue/{}{}idle_0", skin, skin.empty() ? "" : "/")), 1);
    } else {
        UnitPainter::Draw(figure, kind, "idle", 0, 1, Palette::For(kind, skin));
    }
    // Borrowed from `figure`, which must stay alive until the paint below is done.
    cairo_surface_t* surface = cairo_get_target(figure.context());
    const Box ink = InkBox(surface);
    const double inkWidth = ink.x1 - ink.x0 + 1;
    // The upper part of the figure fills the portrait; the rest is cut at its bottom.
    const double height = (ink.y1 - ink.y0 + 1) * shown;
    const double w = c.width(), h = c.height();
    // The tighter limit wins. Ink 60 wide and 100 high with 0.68 shown on a 96 square allows 92.16
    // / 68 = 1.36 by height and 105.6 / 60 = 1.76 by width, so 1.36 is used. A cut figure may run
    // 10% over the width and lose a little at the sides; a whole one stays within 92%.
    const double scale = std::min(h * 0.96 / height, w * (shown < 1.0 ? 1.1 : 0.92) / inkWidth);
    cairo_t* cr = c.context();
    cairo_save(cr);
    // The 4% margin and the 96% height add up to the canvas, so the cut falls on the bottom edge.
    // When the width sets the scale, more than the `shown` part is visible.
    const double top = shown < 1.0 ? h * 0.04 : (h - height * scale) / 2;
    // Moves the ink's centre to the canvas's middle and its top to `top`. The offsets are already
    // multiplied by the scale, so this must come before cairo_scale, which would otherwise scale
    // them again.
    cairo_translate(cr, w / 2 - (ink.x0 + inkWidth / 2) * scale, top - ink.y0 * scale);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// The one lookup that answers false for a foreign picture; CanvasSize and Draw throw ArtError for
// it.
bool HudPainter::Knows(const PicturePath& picture) {
    return picture.group == "UI" && Table().count(picture.name) > 0;
}

HudPainter::Size HudPainter::CanvasSize(const PicturePath& picture) {
    const Entry& entry = Find(picture);
    return {entry.width, entry.height};
}

void HudPainter::Draw(Canvas& canvas, const PicturePath& picture) {
    const Entry& entry = Find(picture);
    // The drawing functions change line widths, caps and sources freely; saving here keeps that
    // from reaching the caller's later drawing.
    cairo_save(canvas.context());
    entry.draw(canvas);
    cairo_restore(canvas.context());
}

// Bypasses the table and its size, and also Draw's save and restore, so a caller that depends on
// its own drawing state has to save it around this call.
void HudPainter::DrawCoin(Canvas& canvas) { Coin(canvas); }

void HudPainter::DrawGem(Canvas& canvas) { Gem(canvas); }

}  // namespace artgen
