/*
 * Draws the game's props, from statues to health bar parts, with cairo. Which() turns a picture
 * path into a Prop, and Knows, CanvasSize and Draw all go through it, so they agree on what can be
 * drawn. The drawing functions are laid out for the sizes CanvasSize gives, so a canvas of that
 * size should reach Draw. Draw wraps one of them in cairo_save and cairo_restore, because they
 * move the origin and scale the axes without undoing it. DrawIcon needs no path and reuses the
 * statue.
 */
#include "PropPainter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ArtError.h"
#include "Palette.h"

namespace artgen {
namespace {

constexpr double kTau = 2 * M_PI;

enum class Prop { Statue, Ghost, Rock, Gold, Arrow, LaserHead, LaserBeam, MagicBolt, HealBolt, BarBg, BarGreen, BarRed, None };

// Group, kind and name must match exactly, except that the UI parts ignore the kind. Skin and
// frame are not looked at here; Draw deals with them.
Prop Which(const PicturePath& p) {
    if (p.group == "Units" && p.kind == "Statue" && p.name == "idle") return Prop::Statue;
    if (p.group == "Units" && p.kind == "Ghost" && p.name == "idle") return Prop::Ghost;
    if (p.group == "Field" && p.kind == "Mine" && p.name == "rock") return Prop::Rock;
    if (p.group == "Field" && p.kind == "Mine" && p.name == "gold") return Prop::Gold;
    if (p.group == "Projectiles" && p.kind == "Arrow" && p.name == "arrow") return Prop::Arrow;
    if (p.group == "Projectiles" && p.kind == "LaserRay" && p.name == "head") return Prop::LaserHead;
    if (p.group == "Projectiles" && p.kind == "LaserRay" && p.name == "beam") return Prop::LaserBeam;
    if (p.group == "Projectiles" && p.kind == "Magic" && p.name == "burst") return Prop::MagicBolt;
    if (p.group == "Projectiles" && p.kind == "Healee" && p.name == "burst") return Prop::HealBolt;
    if (p.group == "UI" && p.name == "health_bar_bg") return Prop::BarBg;
    if (p.group == "UI" && p.name == "health_bar_green") return Prop::BarGreen;
    if (p.group == "UI" && p.name == "health_bar_red") return Prop::BarRed;
    return Prop::None;
}

struct StatueLook {
    Rgb stone;
    Rgb banner;
    int crest;  // 0 sun disc, 1 crown, 2 gem, 3 eagle wings, 4 flame
    // Gold rings round the column, and gilded steps at the top.
    int bands = 0;
    bool gilded = false;
};

// The player's statue is dressed by upgrade tier in the army's blue on white marble; the enemy's
// by level, in warm colours on darker stone, so the two ends of the field never look alike.
StatueLook StatueFor(std::string_view skin) {
    // A path without a skin gets the look of statue1.
    if (skin.empty() || skin == "statue1") return {{0.78, 0.76, 0.70}, {0.95, 0.78, 0.25}, 0};
    if (skin == "statue2") return {{0.62, 0.60, 0.62}, {0.82, 0.14, 0.20}, 1};
    if (skin == "statue3") return {{0.72, 0.60, 0.48}, {0.35, 0.75, 0.35}, 2, 1};
    if (skin == "statue4") return {{0.55, 0.50, 0.52}, {0.72, 0.18, 0.48}, 3, 1};
    if (skin == "statue5") return {{0.35, 0.33, 0.36}, {0.95, 0.35, 0.15}, 4, 2};
    const Rgb marble{0.88, 0.90, 0.94};
    const Rgb blue{0.18, 0.42, 0.92};
    if (skin == "Level0") return {marble, blue, 2};
    if (skin == "Level1") return {marble, blue.Darker(0.1), 1, 1};
    if (skin == "Level2") return {marble, blue.Darker(0.2), 3, 2};
    if (skin == "Level3") return {marble, blue.Darker(0.3), 0, 3, true};
    throw ArtError(fmt::format("unknown statue skin \"{}\" (statue1-statue5, Level0-Level3)", skin));
}

// A stepped plinth, a tapering column and a crest that tells the statue skins apart; its foot at
// (x, y) of the canvas, `scale` pixels to the unit (the statue stands 5 units tall).
void DrawStatue(Canvas& c, std::string_view skin, double x, double y, double scale) {
    const StatueLook look = StatueFor(skin);
    const Rgb edge = look.stone.Darker(0.5);
    cairo_t* cr = c.context();
    cairo_translate(cr, x, y);
    // The negative y scale turns the y axis upwards, so the heights below are measured from the
    // foot of the statue.
    cairo_scale(cr, scale, -scale);
    c.RoundRect(-1.25, 0, 2.5, 0.35, 0.05);
    c.FillOutlined(look.stone.Darker(0.15), edge, 0.03);
    c.RoundRect(-1.0, 0.35, 2.0, 0.35, 0.05);
    c.FillOutlined(look.stone.Darker(0.05), edge, 0.03);
    c.Polygon({{-0.7, 0.7}, {0.7, 0.7}, {0.45, 3.7}, {-0.45, 3.7}});
    c.FillOutlined(look.stone, edge, 0.03);
    // The flutes lean inwards with the taper: the outer ones run from 0.45 off the axis near the
    // foot to 0.25 near the top. This x hides the parameter, which the translate has already used.
    for (double x : {-0.25, 0.0, 0.25}) c.Limb(x * 1.8, 0.85, x, 3.55, 0.04, look.stone.Darker(0.2));
    const Rgb gold{0.98, 0.82, 0.25};
    for (int band = 0; band < look.bands; ++band) {
        const double y = 1.3 + band * 0.8;
        // Half the column's width at height y, following its edge from 0.7 at y 0.7 to 0.45 at y
        // 3.7. The first ring, at 1.3, gets 0.65 and the third, at 2.9, about 0.52. Changing the
        // column polygon means changing this slope too.
        const double half = 0.7 - (0.25 / 3.0) * (y - 0.7);
        c.RoundRect(-half - 0.03, y, 2 * half + 0.06, 0.14, 0.04);
        c.FillOutlined(gold, gold.Darker(0.45), 0.02);
    }
    c.Polygon({{-0.55, 3.7}, {0.55, 3.7}, {0.65, 3.9}, {-0.65, 3.9}});
    c.FillOutlined(look.gilded ? gold : look.stone.Lighter(0.15), edge, 0.03);
    if (look.gilded) {
        // Covers the top 0.1 of the upper step, which ends at 0.7, just where the column begins.
        c.RoundRect(-1.0, 0.6, 2.0, 0.1, 0.03);
        c.Fill(gold);
    }
    // Banners hanging from the capital.
    for (double side : {-1.0, 1.0}) {
        // `side` mirrors one swallow-tailed banner to the left and right. They are painted after
        // the rings, so they hide part of a ring at 2.9.
        c.Polygon({{side * 0.5, 3.6}, {side * 0.2, 3.6}, {side * 0.22, 2.4}, {side * 0.35, 2.6}, {side * 0.48, 2.4}});
        c.Fill(look.banner);
    }
    switch (look.crest) {
        case 0:
            c.Circle(0, 4.35, 0.45);
            c.FillOutlined(gold, gold.Darker(0.45), 0.04);
            // Ten rays 36 degrees apart, starting at 0.5 so that a small gap is left round the
            // disc of radius 0.45.
            for (int i = 0; i < 10; ++i) {
                const double a = i * kTau / 10;
                c.Limb(0.5 * std::cos(a), 4.35 + 0.5 * std::sin(a), 0.68 * std::cos(a), 4.35 + 0.68 * std::sin(a), 0.06, gold);
            }
            break;
        case 1:
            c.Polygon({{-0.6, 3.9}, {0.6, 3.9}, {0.7, 4.7}, {0.3, 4.3}, {0, 4.85}, {-0.3, 4.3}, {-0.7, 4.7}});
            c.FillOutlined(gold, gold.Darker(0.45), 0.04);
            break;
        case 2:
            c.Polygon({{0, 3.9}, {0.5, 4.4}, {0, 4.95}, {-0.5, 4.4}});
            c.FillOutlined(look.banner.Lighter(0.3), look.banner.Darker(0.5), 0.04);
            break;
        case 3:
            for (double side : {-1.0, 1.0}) {
                c.Polygon({{0, 4.0}, {side * 1.1, 4.8}, {side * 0.9, 4.4}, {side * 0.7, 4.5}, {side * 0.5, 4.1}});
                c.FillOutlined(gold, gold.Darker(0.45), 0.03);
            }
            c.Circle(0, 4.2, 0.22);
            c.Fill(look.banner);
            break;
        // Crest 4, the flame; any other number not handled above would land here as well.
        default:
            cairo_move_to(cr, -0.4, 3.9);
            cairo_curve_to(cr, -0.6, 4.4, -0.1, 4.5, 0, 4.95);
            cairo_curve_to(cr, 0.2, 4.5, 0.6, 4.4, 0.4, 3.9);
            cairo_close_path(cr);
            c.FillOutlined(look.banner, look.banner.Darker(0.4), 0.03);
            break;
    }
}

void DrawGhost(Canvas& c) {
    cairo_t* cr = c.context();
    // Origin at the bottom centre with y upwards and 100 pixels to the unit, so the 100 by 140
    // canvas spans -0.5 to 0.5 across and 0 to 1.4 up.
    cairo_translate(cr, c.width() / 2.0, c.height());
    cairo_scale(cr, 100, -100);
    cairo_move_to(cr, -0.4, 0.1);
    // Four scallops, each 0.2 wide, carry the hem from -0.4 to 0.4. Each curve starts where the
    // last one ended, so the count and the width must still add up to 0.8.
    for (int i = 0; i < 4; ++i) {
        const double x = -0.4 + i * 0.2;
        cairo_curve_to(cr, x + 0.05, 0.0, x + 0.15, 0.0, x + 0.2, 0.1);
    }
    cairo_line_to(cr, 0.4, 0.9);
    // With y pointing up, the arc from 0 to pi runs over the head from the right side to the left,
    // peaking at 1.3. Closing the path then draws the left side down to the hem.
    cairo_arc(cr, 0, 0.9, 0.4, 0, M_PI);
    cairo_close_path(cr);
    c.FillOutlined({0.92, 0.96, 1.0}, {0.55, 0.65, 0.85}, 0.025, 0.75);
    for (double x : {-0.14, 0.14}) {
        // The uneven scale turns the unit circle into an eye 0.07 by 0.1 in radius. cairo_restore
        // brings back the scale but keeps the current path, so the fill can follow it.
        cairo_save(cr);
        cairo_translate(cr, x, 0.95);
        cairo_scale(cr, 0.07, 0.1);
        c.Circle(0, 0, 1);
        cairo_restore(cr);
        c.Fill({0.15, 0.18, 0.3}, 0.85);
    }
    c.Circle(0, 0.72, 0.07);
    c.Fill({0.15, 0.18, 0.3}, 0.7);
}

void DrawRock(Canvas& c) {
    cairo_t* cr = c.context();
    cairo_translate(cr, c.width() / 2.0, c.height());
    cairo_scale(cr, 100, -100);
    const Rgb stone{0.48, 0.46, 0.45};
    c.Polygon({{-0.72, 0}, {-0.62, 0.35}, {-0.35, 0.7}, {0.05, 0.86}, {0.42, 0.66}, {0.66, 0.3}, {0.74, 0}});
    c.FillOutlined(stone, stone.Darker(0.55), 0.03);
    // The lit and the shaded facet reuse corners of the outline above and meet at (0.1, 0.5); move
    // a shared corner in each polygon that has it.
    c.Polygon({{-0.35, 0.7}, {0.05, 0.86}, {0.1, 0.5}, {-0.2, 0.4}});
    c.Fill(stone.Lighter(0.2));
    c.Polygon({{0.1, 0.5}, {0.42, 0.66}, {0.66, 0.3}, {0.3, 0.2}});
    c.Fill(stone.Darker(0.15));
    // Gold veins show this rock is a mine.
    c.Limb(-0.5, 0.3, -0.25, 0.45, 0.04, {0.95, 0.78, 0.2});
    c.Limb(0.35, 0.35, 0.5, 0.22, 0.04, {0.95, 0.78, 0.2});
}

// Frame 0 is the full heap; later frames, when the data asks for them, are smaller heaps.
void DrawGold(Canvas& c, int frame) {
    cairo_t* cr = c.context();
    cairo_translate(cr, c.width() / 2.0, c.height());
    cairo_scale(cr, 100, -100);
    // Frames 0, 1 and 2 give 1.0, 0.75 and 0.5; from frame 3 on the heap stays at 0.25 and never
    // vanishes.
    const double size = std::max(0.25, 1.0 - 0.25 * frame);
    const Rgb gold{1.0, 0.82, 0.18};
    cairo_move_to(cr, -0.55 * size, 0);
    cairo_curve_to(cr, -0.4 * size, 0.45 * size, 0.4 * size, 0.45 * size, 0.55 * size, 0);
    cairo_close_path(cr);
    c.FillOutlined(gold.Darker(0.1), gold.Darker(0.5), 0.02);
    const double nuggets[][2] = {{-0.3, 0.1}, {0.0, 0.25}, {0.28, 0.1}, {-0.12, 0.08}, {0.14, 0.12}, {0.02, 0.05}};
    for (const auto& n : nuggets) {
        // The square root makes the nuggets shrink more slowly than the heap: at size 0.25 their
        // radius is 0.035, half the full one, so they stay visible.
        c.Circle(n[0] * size, n[1] * size + 0.03, 0.07 * std::sqrt(size));
        c.FillOutlined(gold, gold.Darker(0.5), 0.015);
    }
    c.Circle(-0.05 * size, 0.3 * size, 0.025);
    c.Fill({1, 1, 0.9});
}

void DrawArrow(Canvas& c) {
    cairo_t* cr = c.context();
    cairo_translate(cr, 0, c.height() / 2.0);
    // Both axes are scaled by the width, so one unit is the arrow's length and its tip touches the
    // right edge. On the 48 by 12 canvas that leaves 0.125 above and below the shaft, enough for
    // the 0.1 of the feathers.
    cairo_scale(cr, c.width(), -c.width());
    c.Limb(0.08, 0, 0.84, 0, 0.045, {0.55, 0.38, 0.22});
    c.Polygon({{0.8, -0.08}, {1.0, 0}, {0.8, 0.08}});
    c.Fill({0.72, 0.74, 0.78});
    c.Polygon({{0.0, -0.1}, {0.12, -0.1}, {0.22, 0}, {0.12, 0.1}, {0.0, 0.1}, {0.08, 0}});
    c.Fill({0.92, 0.92, 0.9});
}

void Glow(Canvas& c, double x, double y, double radius, Rgb inner, Rgb outer) {
    cairo_t* cr = c.context();
    // The colour runs from a white core through `inner` at a quarter of the radius to `outer`, and
    // reaches zero opacity at the rim, so the circle shows no hard edge. Coordinates are plain
    // pixels here.
    cairo_pattern_t* g = cairo_pattern_create_radial(x, y, 0, x, y, radius);
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.25, inner.r, inner.g, inner.b, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.6, outer.r, outer.g, outer.b, 0.6);
    cairo_pattern_add_color_stop_rgba(g, 1, outer.r, outer.g, outer.b, 0);
    cairo_set_source(cr, g);
    c.Circle(x, y, radius);
    cairo_fill(cr);
    // The context holds its own reference to the pattern; this releases the one made above.
    cairo_pattern_destroy(g);
}

void DrawLaserHead(Canvas& c) { Glow(c, c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, {1, 0.45, 0.2}, {1, 0.1, 0.05}); }

// Drawn across its height so that a sliced sprite can stretch it to any length.
void DrawLaserBeam(Canvas& c) {
    cairo_t* cr = c.context();
    // The gradient changes only with y, which makes all columns of pixels alike. Its stops mirror
    // each other round the white core at half height and fade to nothing at both edges.
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgba(g, 0, 1, 0.1, 0.05, 0);
    cairo_pattern_add_color_stop_rgba(g, 0.3, 1, 0.3, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 0.9, 1);
    cairo_pattern_add_color_stop_rgba(g, 0.7, 1, 0.3, 0.1, 0.8);
    cairo_pattern_add_color_stop_rgba(g, 1, 1, 0.1, 0.05, 0);
    cairo_set_source(cr, g);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_fill(cr);
    cairo_pattern_destroy(g);
}

// A pulsing orb with turning sparks; the healing bolt carries a cross.
void DrawBolt(Canvas& c, bool healing, int frame, int frameCount) {
    // The phase within the loop, frame / frameCount; a count of zero gives phase 0 instead of a
    // division by zero.
    const double t = frameCount > 0 ? static_cast<double>(frame) / frameCount : 0.0;
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    const Rgb inner = healing ? Rgb{0.5, 1.0, 0.55} : Rgb{0.78, 0.45, 1.0};
    const Rgb outer = healing ? Rgb{0.1, 0.75, 0.3} : Rgb{0.45, 0.1, 0.85};
    // Swings between 0.6 and 1.0 once a loop: 0.8 at phase 0, 1.0 at a quarter, 0.6 at three
    // quarters. At 64 pixels the glow's radius thus runs from 11.5 to 19.2.
    const double pulse = 0.8 + 0.2 * std::sin(kTau * t);
    Glow(c, cx, cy, c.width() * 0.3 * pulse, inner, outer);
    for (int i = 0; i < 5; ++i) {
        // The five sparks sit 72 degrees apart and make one full turn a loop, so the last frame
        // leads back into the first without a jump.
        const double a = kTau * (t + i / 5.0);
        const double r = c.width() * 0.38;
        c.Circle(cx + r * std::cos(a), cy + r * std::sin(a), c.width() * 0.045);
        c.Fill(inner.Lighter(0.4), 0.9);
    }
    if (healing) {
        const double s = c.width() * 0.12;
        c.Limb(cx, cy - s, cx, cy + s, s * 0.6, {1, 1, 1});
        c.Limb(cx - s, cy, cx + s, cy, s * 0.6, {1, 1, 1});
    }
}

void DrawBar(Canvas& c, Prop bar) {
    const double w = c.width();
    const double h = c.height();
    if (bar == Prop::BarBg) {
        c.RoundRect(0.5, 0.5, w - 1, h - 1, h / 2);
        c.FillOutlined({0.12, 0.12, 0.14}, {0.02, 0.02, 0.02}, 1.0, 0.85);
        return;
    }
    const Rgb fill = bar == Prop::BarGreen ? Rgb{0.25, 0.85, 0.3} : Rgb{0.9, 0.2, 0.18};
    // The fill is inset by one pixel on the same size of canvas as the backing: at 64 by 8 it is
    // 62 by 6 with fully round ends.
    c.RoundRect(1, 1, w - 2, h - 2, (h - 2) / 2);
    c.Fill(fill);
    c.RoundRect(2, 1.5, w - 4, (h - 2) * 0.35, (h - 2) * 0.2);
    c.Fill(fill.Lighter(0.4));
}

}  // namespace

// Says nothing about the skin: a rock with a skin is known here, yet Draw throws for it.
bool PropPainter::Knows(const PicturePath& picture) { return Which(picture) != Prop::None; }

PropPainter::Size PropPainter::CanvasSize(const PicturePath& picture) {
    switch (Which(picture)) {
        // Five units at the 100 pixels a unit that Draw passes to DrawStatue. The other sizes are
        // tied to the fixed scales and proportions in the drawing functions in the same way, so
        // change both together.
        case Prop::Statue: return {280, 500};
        case Prop::Ghost: return {100, 140};
        case Prop::Rock: return {160, 100};
        case Prop::Gold: return {120, 50};
        case Prop::Arrow: return {48, 12};
        case Prop::LaserHead: return {64, 64};
        case Prop::LaserBeam: return {64, 30};
        case Prop::MagicBolt:
        case Prop::HealBolt: return {64, 64};
        case Prop::BarBg:
        case Prop::BarGreen:
        case Prop::BarRed: return {64, 8};
        case Prop::None: break;
    }
    throw ArtError(fmt::format("picture path \"{}\": nothing is known to draw for it", picture.path));
}

void PropPainter::Draw(Canvas& c, const PicturePath& picture, int frameCount) {
    const Prop prop = Which(picture);
    // Checked before the switch, so an unknown picture that carries a skin gets this message and
    // not the one about nothing to draw.
    if (prop != Prop::Statue && !picture.skin.empty()) {
        throw ArtError(fmt::format("picture path \"{}\": only statues have skins among props", picture.path));
    }
    cairo_save(c.context());
    switch (prop) {
        case Prop::Statue: DrawStatue(c, picture.skin, c.width() / 2.0, c.height(), 100); break;
        case Prop::Ghost: DrawGhost(c); break;
        case Prop::Rock: DrawRock(c); break;
        case Prop::Gold: DrawGold(c, picture.frame); break;
        case Prop::Arrow: DrawArrow(c); break;
        case Prop::LaserHead: DrawLaserHead(c); break;
        case Prop::LaserBeam: DrawLaserBeam(c); break;
        // Only the bolts use the frame count; the gold heap needs just its frame number.
        case Prop::MagicBolt: DrawBolt(c, false, picture.frame, frameCount); break;
        case Prop::HealBolt: DrawBolt(c, true, picture.frame, frameCount); break;
        case Prop::BarBg:
        case Prop::BarGreen:
        case Prop::BarRed: DrawBar(c, prop); break;
        case Prop::None:
            cairo_restore(c.context());
            throw ArtError(fmt::format("picture path \"{}\": nothing is known to draw for it", picture.path));
    }
    cairo_restore(c.context());
}

void PropPainter::DrawIcon(Canvas& c) {
    // The icon is laid out in a square of the shorter side, starting at the top left corner, and
    // all measures below are shares of that side.
    const double size = std::min(c.width(), c.height());
    const double middle = size / 2.0;
    // The sky of the field behind the player's fully upgraded statue, ringed in the army's blue.
    c.Circle(middle, middle, size * 0.48);
    c.Fill(Rgb{0.18, 0.42, 0.92});
    c.Circle(middle, middle, size * 0.43);
    c.Fill(Rgb{0.55, 0.75, 0.95});
    cairo_save(c.context());
    c.Circle(middle, middle, size * 0.43);
    // Keeps the strip of grass, a plain rectangle, inside the sky disc. The restore below lifts
    // the clip again before the statue is drawn.
    cairo_clip(c.context());
    c.RoundRect(0, size * 0.78, size, size * 0.3, 0);
    c.Fill(Rgb{0.35, 0.62, 0.28});
    cairo_restore(c.context());
    cairo_save(c.context());
    // The foot at 0.86 lies below the grass line at 0.78, so the statue stands on the grass. Five
    // units of 0.145 make it 0.725 of the icon high, about 186 pixels of 256.
    DrawStatue(c, "Level3", middle, size * 0.86, size * 0.145);
    cairo_restore(c.context());
}

}  // namespace artgen
