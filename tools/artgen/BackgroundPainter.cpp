/*
 * Paints one parallax layer of a background set from a colour theme and a seeded random sequence.
 * Draw checks the set, picks its theme, seeds the Dice from set and layer, and passes both to the
 * painter of that layer. Ridge lines are sums of whole waves and edge-crossing shapes are repeated
 * through Wrapped, which lets their left and right edges meet. The painters take values from the
 * Dice in a fixed sequence, so adding, removing or moving one draw changes everything drawn after
 * it.
 */
#include "BackgroundPainter.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "ArtError.h"

namespace artgen {
namespace {

constexpr double kTau = 2 * M_PI;

// Our own generator, so the pictures are the same on every machine and library version.
class Dice final {
public:
    // Unsigned arithmetic wraps, which spreads neighbouring seeds far apart. The added constant
    // keeps seed 0 off the all-zero state, which the shifts in Next could not leave.
    explicit Dice(std::uint32_t seed) : state_(seed * 2654435761u + 0x9e3779b9u) {}
    double Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        // The low 24 bits divided by 2^24 give a value from 0 up to, but not including, 1.
        return (state_ & 0xffffff) / double(0x1000000);
    }
    double Range(double a, double b) { return a + (b - a) * Next(); }

private:
    std::uint32_t state_;
};

enum class Trees { Round, Cactus, SnowPine, Autumn, Pine, Bare };

// ThemeFor fills the fields by position, so swapping two Rgb fields here would still compile and
// silently swap their colours.
struct Theme {
    Rgb skyTop;
    Rgb skyBottom;
    Rgb sun;
    // Gives stars and a crescent moon in place of the clouds.
    bool night;
    Rgb mountains;
    Rgb hills;
    Rgb ground;
    Rgb foliage;
    Trees trees;
    Rgb grass;
    bool snowCaps;
};

// Sets count from 1 and the index is not checked here; Draw rejects a bad set before calling.
const Theme& ThemeFor(int set) {
    static const Theme kThemes[BackgroundPainter::kSets] = {
        {{0.40, 0.68, 0.95}, {0.85, 0.93, 1.00}, {1.0, 0.95, 0.6}, false, {0.62, 0.72, 0.85}, {0.42, 0.70, 0.35},
         {0.36, 0.58, 0.26}, {0.22, 0.55, 0.22}, Trees::Round, {0.30, 0.62, 0.22}, false},
        {{0.95, 0.70, 0.40}, {1.00, 0.92, 0.70}, {1.0, 0.98, 0.8}, false, {0.85, 0.62, 0.45}, {0.90, 0.74, 0.45},
         {0.84, 0.66, 0.38}, {0.35, 0.58, 0.30}, Trees::Cactus, {0.70, 0.55, 0.30}, false},
        {{0.62, 0.78, 0.92}, {0.94, 0.97, 1.00}, {1.0, 1.0, 0.92}, false, {0.72, 0.78, 0.88}, {0.86, 0.90, 0.96},
         {0.92, 0.95, 0.98}, {0.18, 0.40, 0.32}, Trees::SnowPine, {0.85, 0.90, 0.95}, true},
        {{0.50, 0.70, 0.90}, {0.96, 0.88, 0.75}, {1.0, 0.85, 0.5}, false, {0.66, 0.62, 0.72}, {0.72, 0.55, 0.30},
         {0.55, 0.42, 0.22}, {0.90, 0.45, 0.12}, Trees::Autumn, {0.70, 0.50, 0.18}, false},
        {{0.30, 0.18, 0.45}, {0.98, 0.58, 0.35}, {1.0, 0.55, 0.3}, false, {0.48, 0.30, 0.50}, {0.36, 0.24, 0.40},
         {0.24, 0.18, 0.28}, {0.14, 0.12, 0.22}, Trees::Pine, {0.28, 0.20, 0.32}, false},
        {{0.03, 0.05, 0.16}, {0.16, 0.22, 0.42}, {0.95, 0.95, 0.85}, true, {0.14, 0.18, 0.34}, {0.10, 0.15, 0.28},
         {0.08, 0.12, 0.20}, {0.10, 0.14, 0.24}, Trees::Bare, {0.12, 0.20, 0.26}, false},
    };
    return kThemes[set - 1];
}

// A ridge line that repeats every picture width: only whole numbers of waves fit.
struct Ridge {
    double base;
    double amp[4];
    double phase[4];

    // Returns a y coordinate, where smaller is higher on the picture. At x = 0 and x = kWidth each
    // sine has gone through whole turns, so the heights agree.
    double At(double x) const {
        double y = base;
        for (int k = 0; k < 4; ++k) y += amp[k] * std::sin(kTau * (k + 1) * (x / BackgroundPainter::kWidth) + phase[k]);
        return y;
    }
};

Ridge MakeRidge(Dice& dice, double base, double height) {
    Ridge r{base, {}, {}};
    for (int k = 0; k < 4; ++k) {
        r.amp[k] = height * dice.Range(0.3, 1.0) / (k + 1);
        r.phase[k] = dice.Range(0, kTau);
    }
    return r;
}

void FillBelow(Canvas& c, const Ridge& ridge, Rgb colour, double alpha = 1.0) {
    cairo_t* cr = c.context();
    cairo_move_to(cr, 0, c.height());
    // The width of 1024 divides by 4, so the last sample falls exactly on the right edge and meets
    // the first one when tiled.
    for (int x = 0; x <= c.width(); x += 4) cairo_line_to(cr, x, ridge.At(x));
    cairo_line_to(cr, c.width(), c.height());
    cairo_close_path(cr);
    c.Fill(colour, alpha);
}

// Calls draw(x) for x and its copies one width to either side, so shapes cut by an edge
// continue on the other.
template <typename F>
void Wrapped(double x, F draw) {
    // A circle of radius 50 at x = 1000 loses 26 pixels on the right; its copy at -24 shows them
    // on the left. `draw` must produce the same shape on each call, so callers take their random
    // values beforehand.
    for (double dx : {-1.0, 0.0, 1.0}) draw(x + dx * BackgroundPainter::kWidth);
}

void Sky(Canvas& c, const Theme& th, Dice& dice) {
    cairo_t* cr = c.context();
    cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgb(g, 0, th.skyTop.r, th.skyTop.g, th.skyTop.b);
    cairo_pattern_add_color_stop_rgb(g, 1, th.skyBottom.r, th.skyBottom.g, th.skyBottom.b);
    cairo_set_source(cr, g);
    cairo_paint(cr);
    // The context holds its own reference to the pattern, so ours can be dropped here.
    cairo_pattern_destroy(g);
    if (th.night) {
        for (int i = 0; i < 90; ++i) {
            c.Circle(dice.Range(0, c.width()), dice.Range(0, c.height() * 0.6), dice.Range(0.6, 1.8));
            c.Fill({1, 1, 0.95}, dice.Range(0.4, 1.0));
        }
    }
    // The centre stays between 0.2 and 0.8 of the width, so the 60-pixel halo cannot reach an edge
    // and needs no wrapping.
    const double sx = c.width() * dice.Range(0.2, 0.8);
    const double sy = c.height() * 0.22;
    c.Circle(sx, sy, 60);
    c.Fill(th.sun, 0.25);
    c.Circle(sx, sy, 38);
    c.Fill(th.sun);
    if (th.night) {
        // A disc in a sky colour, shifted right and up, covers part of the moon and leaves a
        // crescent.
        c.Circle(sx + 14, sy - 8, 34);
        c.Fill(th.skyTop.Mix(th.skyBottom, 0.2));
    } else {
        for (int i = 0; i < 6; ++i) {
            const double cx = dice.Range(0, c.width());
            const double cy = dice.Range(40, c.height() * 0.4);
            const double w = dice.Range(50, 110);
            Wrapped(cx, [&](double x) {
                // For w = 100 the circles sit at -60, -20, 20 and 60 with radius 32, every second
                // one raised by 18. They are filled as one path, so overlaps do not become more
                // opaque.
                for (int k = 0; k < 4; ++k) {
                    c.Circle(x + (k - 1.5) * w * 0.4, cy - (k % 2) * w * 0.18, w * 0.32);
                }
                c.Fill({1, 1, 1}, 0.7);
            });
        }
    }
    // The seed is a whole number from 0 to 999999. It comes from the same sequence as the stars
    // and clouds, so changing their number also reshapes the mountains.
    Dice ridgeDice(static_cast<std::uint32_t>(dice.Next() * 1e6));
    const Ridge mountains = MakeRidge(ridgeDice, c.height() * 0.62, c.height() * 0.16);
    FillBelow(c, mountains, th.mountains.Mix(th.skyBottom, 0.35));
    if (th.snowCaps) {
        cairo_t* ctx = c.context();
        cairo_save(ctx);
        // Repainting the same ridge in white under this clip whitens just the parts above y = 287
        // or so. The restore lifts the clip again.
        cairo_rectangle(ctx, 0, 0, c.width(), c.height() * 0.56);
        cairo_clip(ctx);
        FillBelow(c, mountains, {1, 1, 1});
        cairo_restore(ctx);
    }
}

// The farther ridge goes first so the nearer, lower one covers its foot.
void Hills(Canvas& c, const Theme& th, Dice& dice) {
    FillBelow(c, MakeRidge(dice, c.height() * 0.62, c.height() * 0.08), th.hills.Mix(th.skyBottom, 0.25));
    FillBelow(c, MakeRidge(dice, c.height() * 0.72, c.height() * 0.06), th.hills);
}

// x and `ground` mark the foot of the trunk, and all parts scale with h. Two random values are
// used whatever the tree type.
void Tree(Canvas& c, const Theme& th, Dice& dice, double x, double ground) {
    const double h = dice.Range(70, 140);
    const Rgb trunk{0.38, 0.26, 0.16};
    const Rgb leaf = th.foliage.Mix({0, 0, 0}, dice.Range(0, 0.2));
    switch (th.trees) {
        case Trees::Round:
        case Trees::Autumn:
            c.Limb(x, ground, x, ground - h * 0.6, h * 0.09, trunk);
            c.Circle(x, ground - h * 0.7, h * 0.3);
            c.Circle(x - h * 0.2, ground - h * 0.55, h * 0.22);
            c.Circle(x + h * 0.2, ground - h * 0.58, h * 0.22);
            c.Fill(leaf);
            break;
        case Trees::Cactus:
            c.Limb(x, ground, x, ground - h * 0.7, h * 0.12, leaf);
            c.Limb(x - h * 0.18, ground - h * 0.3, x - h * 0.18, ground - h * 0.5, h * 0.09, leaf);
            c.Limb(x - h * 0.18, ground - h * 0.3, x, ground - h * 0.3, h * 0.09, leaf);
            c.Limb(x + h * 0.16, ground - h * 0.4, x + h * 0.16, ground - h * 0.58, h * 0.09, leaf);
            c.Limb(x + h * 0.16, ground - h * 0.4, x, ground - h * 0.4, h * 0.09, leaf);
            break;
        case Trees::SnowPine:
        case Trees::Pine:
            c.Limb(x, ground, x, ground - h * 0.2, h * 0.08, trunk);
            for (int k = 0; k < 3; ++k) {
                // With h = 100 the tiers start 15, 40 and 65 above the ground and are 40 tall, so
                // each overlaps the one below.
                const double base = ground - h * (0.15 + k * 0.25);
                const double w = h * (0.32 - k * 0.08);
                c.Polygon({{x - w, base}, {x + w, base}, {x, base - h * 0.4}});
                c.Fill(leaf);
                if (th.trees == Trees::SnowPine) {
                    // At 0.26 of its 0.4 height the tier has narrowed to 1 - 0.26 / 0.4 = 0.35 of
                    // w, so the snow follows its edges exactly.
                    c.Polygon({{x - w * 0.35, base - h * 0.26}, {x + w * 0.35, base - h * 0.26}, {x, base - h * 0.4}});
                    c.Fill({0.97, 0.98, 1.0});
                }
            }
            break;
        case Trees::Bare:
            c.Limb(x, ground, x, ground - h * 0.8, h * 0.07, leaf.Lighter(0.1));
            c.Limb(x, ground - h * 0.5, x - h * 0.25, ground - h * 0.8, h * 0.04, leaf.Lighter(0.1));
            c.Limb(x, ground - h * 0.6, x + h * 0.22, ground - h * 0.9, h * 0.04, leaf.Lighter(0.1));
            break;
    }
}

void Woods(Canvas& c, const Theme& th, Dice& dice) {
    const Ridge ground = MakeRidge(dice, c.height() * 0.82, c.height() * 0.02);
    for (int i = 0; i < 14; ++i) {
        // Slots are about 73 pixels wide and the shift is at most 0.3 of a slot, which keeps
        // neighbouring trunks at least 0.4 of a slot, or 29 pixels, apart.
        const double x = (i + dice.Range(-0.3, 0.3)) * c.width() / 14.0;
        const std::uint32_t seed = static_cast<std::uint32_t>(dice.Next() * 1e6);
        Wrapped(x, [&](double wx) {
            // Each copy restarts from the same seed; drawing from `dice` would give three
            // different trees whose cut halves do not match.
            Dice same(seed);
            Tree(c, th, same, wx, ground.At(std::fmod(wx + c.width(), c.width())) + 6);
        });
    }
    // Painted after the trees to hide their feet, which reach 6 pixels below the ridge line.
    FillBelow(c, ground, th.ground);
}

void Foreground(Canvas& c, const Theme& th, Dice& dice) {
    const double ground = c.height() * 0.9;
    const Ridge edge = MakeRidge(dice, ground, 6);
    FillBelow(c, edge, th.grass.Darker(0.15), 0.9);
    for (int i = 0; i < 60; ++i) {
        const double x = dice.Range(0, c.width());
        const double h = dice.Range(10, 26);
        Wrapped(x, [&](double wx) {
            const double y = edge.At(std::fmod(wx + c.width(), c.width())) + 2;
            c.Polygon({{wx - 4, y}, {wx - 1, y - h}, {wx + 1, y - h * 0.7}, {wx + 3, y - h * 0.9}, {wx + 5, y}});
            c.Fill(th.grass, 0.85);
        });
    }
    for (int i = 0; i < 7; ++i) {
        const double x = dice.Range(0, c.width());
        const double r = dice.Range(14, 30);
        // Decided outside Wrapped so the copies agree on being a rock or a bush; about 4 in 10 are
        // rocks.
        const bool rock = dice.Next() < 0.4;
        Wrapped(x, [&](double wx) {
            const double y = edge.At(std::fmod(wx + c.width(), c.width())) + 6;
            if (rock) {
                c.Polygon({{wx - r, y}, {wx - r * 0.6, y - r * 0.8}, {wx + r * 0.3, y - r}, {wx + r, y}});
                c.Fill({0.45, 0.44, 0.46}, 0.9);
            } else {
                c.Circle(wx - r * 0.5, y - r * 0.4, r * 0.6);
                c.Circle(wx + r * 0.4, y - r * 0.5, r * 0.7);
                c.Fill(th.foliage.Darker(0.2), 0.8);
            }
        });
    }
}

}  // namespace

void BackgroundPainter::Draw(Canvas& canvas, int set, int layer) {
    if (set < 1 || set > kSets) throw ArtError(fmt::format("background set {} is outside 1..{}", set, kSets));
    const Theme& theme = ThemeFor(set);
    // Layers 1 to 4 fit within the step of 16, so no two pictures share a seed: set 1 layer 4
    // gives 20, set 2 layer 1 gives 33.
    Dice dice(static_cast<std::uint32_t>(set * 16 + layer));
    cairo_save(canvas.context());
    switch (layer) {
        case 1: Foreground(canvas, theme, dice); break;
        case 2: Woods(canvas, theme, dice); break;
        case 3: Hills(canvas, theme, dice); break;
        case 4: Sky(canvas, theme, dice); break;
        default:
            // The throw skips the restore below, so the save is undone here.
            cairo_restore(canvas.context());
            throw ArtError(fmt::format("background layer {} is outside 1..4", layer));
    }
    cairo_restore(canvas.context());
}

}  // namespace artgen
