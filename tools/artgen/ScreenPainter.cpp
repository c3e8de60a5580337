/*
 * Draws the launch and loading screens' pictures: backdrops, bar parts, panel, button and spinner
 * frames. Which() maps a path to a Piece for Knows, CanvasSize and Draw alike, and Draw runs the
 * matching function between cairo_save and cairo_restore. Backdrop borrows the battle layers from
 * BackgroundPainter and darkens them; the others draw their shapes in plain pixels from the canvas
 * size. Only the spinner depends on the frame and the frame count.
 */
#include "ScreenPainter.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "ArtError.h"
#include "BackgroundPainter.h"
#include "Palette.h"

namespace artgen {
namespace {

constexpr double kTau = 2 * M_PI;
const Rgb kGold{0.98, 0.80, 0.30};
const Rgb kInk{0.08, 0.07, 0.10};

enum class Piece { LaunchBackground, LoadingBackground, BarFrame, BarFill, Panel, Button, Spinner, None };

Piece Which(const PicturePath& p) {
    // The kind is ignored. The names below do not overlap with the UI names PropPainter takes.
    if (p.group != "UI") return Piece::None;
    if (p.name == "launch_background") return Piece::LaunchBackground;
    if (p.name == "loading_background") return Piece::LoadingBackground;
    if (p.name == "launch_bar_frame") return Piece::BarFrame;
    if (p.name == "launch_bar_fill") return Piece::BarFill;
    if (p.name == "launch_panel") return Piece::Panel;
    if (p.name == "launch_button") return Piece::Button;
    if (p.name == "spinner") return Piece::Spinner;
    return Piece::None;
}

// The battle's backdrop of background set `set`, all four layers, scaled to cover the screen,
// then darkened from `top` at the upper edge to `bottom` at the lower one.
void Backdrop(Canvas& c, int set, double top, double bottom) {
    cairo_t* cr = c.context();
    // The larger of the two ratios leaves no uncovered strip. Scaling starts at the top left
    // corner, so any surplus falls off the right or the bottom edge.
    const double scale = std::max(static_cast<double>(c.width()) / BackgroundPainter::kWidth,
                                  static_cast<double>(c.height()) / BackgroundPainter::kHeight);
    // Layer 4 is painted first and layer 1 last, over the others.
    for (int layer = 4; layer >= 1; --layer) {
        // Each layer needs its own save and restore; otherwise the scale would multiply from one
        // layer to the next and the shade below would be scaled too.
        cairo_save(cr);
        cairo_scale(cr, scale, scale);
        BackgroundPainter::Draw(c, set, layer);
        cairo_restore(cr);
    }
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, c.height());
    cairo_pattern_add_color_stop_rgba(shade, 0, kInk.r, kInk.g, kInk.b, top);
    cairo_pattern_add_color_stop_rgba(shade, 1, kInk.r, kInk.g, kInk.b, bottom);
    cairo_rectangle(cr, 0, 0, c.width(), c.height());
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

void BarFrame(Canvas& c) {
    const double h = c.height();
    // The inset is half the outline's 3.0 and the radius half the remaining height: 10.5 at a
    // height of 24, which gives fully round ends.
    c.RoundRect(1.5, 1.5, c.width() - 3, h - 3, (h - 3) / 2);
    c.FillOutlined({0.14, 0.12, 0.16}, kGold, 3.0, 0.9);
}

void BarFill(Canvas& c) {
    const double w = c.width();
    const double h = c.height();
    c.RoundRect(0.5, 0.5, w - 1, h - 1, (h - 1) / 2);
    c.FillOutlined(kGold, kGold.Darker(0.45), 1.0);
    // A gloss along the upper part; at a height of 16 it is 4.8 tall with a radius of 2.4.
    c.RoundRect(3, 2, w - 6, (h - 4) * 0.4, (h - 4) * 0.2);
    c.Fill(kGold.Lighter(0.55), 0.8);
}

void Panel(Canvas& c) {
    c.RoundRect(2, 2, c.width() - 4, c.height() - 4, 12);
    c.FillOutlined({0.10, 0.09, 0.13}, kGold, 3.0, 0.92);
}

void Button(Canvas& c) {
    const Rgb red{0.78, 0.18, 0.16};
    const double h = c.height();
    c.RoundRect(2, 2, c.width() - 4, h - 4, 10);
    c.FillOutlined(red, kGold, 3.0);
    c.RoundRect(6, 5, c.width() - 12, (h - 10) * 0.4, 6);
    c.Fill(red.Lighter(0.35), 0.7);
}

// A ring of shields, the lit one a step further round in each frame with a fading tail.
void Spinner(Canvas& c, int frame, int frameCount) {
    // Without this check the modulo below would quietly wrap a bad frame: frame 8 of 8 would look
    // like frame 0.
    if (frameCount < 1 || frame < 0 || frame >= frameCount) {
        throw ArtError(fmt::format("spinner frame {} is outside the {} frames the data names", frame, frameCount));
    }
    const double cx = c.width() / 2.0;
    const double cy = c.height() / 2.0;
    const double ring = c.width() * 0.36;
    const double dot = c.width() * 0.075;
    const int dots = frameCount;
    for (int i = 0; i < dots; ++i) {
        // Shield 0 sits at the top, and as y points down the others follow clockwise.
        const double a = kTau * i / dots - M_PI / 2;
        // How many steps the lit shield is past shield i. The remainder of a negative number is
        // negative in C++, hence the second modulo: with 8 shields, frame 1 and i = 6, -5 becomes
        // 3.
        const int behind = ((frame - i) % dots + dots) % dots;
        // The tail fades over 1, 0.75, 0.5 and 0.25, and shields four or more steps behind stay
        // dark.
        const double lit = std::max(0.0, 1.0 - behind / 4.0);
        const Rgb colour = Rgb{0.35, 0.33, 0.38}.Mix(kGold, lit);
        const double r = dot * (0.75 + 0.35 * lit);
        c.Circle(cx + ring * std::cos(a), cy + ring * std::sin(a), r);
        c.FillOutlined(colour, kInk, 2.0, 0.55 + 0.45 * lit);
    }
    // A sword upright in the middle, the army's emblem.
    c.Limb(cx, cy + ring * 0.45, cx, cy - ring * 0.5, dot * 0.55, {0.85, 0.87, 0.92});
    // Guard and pommel are painted over the blade near its lower end, so the point is up.
    c.Limb(cx - dot * 1.3, cy + ring * 0.22, cx + dot * 1.3, cy + ring * 0.22, dot * 0.45, kGold.Darker(0.15));
    c.Circle(cx, cy + ring * 0.5, dot * 0.4);
    c.FillOutlined(kGold, kInk, 1.5);
}

}  // namespace

// Looks at group and name only; Draw can still refuse the frame.
bool ScreenPainter::Knows(const PicturePath& picture) { return Which(picture) != Piece::None; }

ScreenPainter::Size ScreenPainter::CanvasSize(const PicturePath& picture) {
    switch (Which(picture)) {
        case Piece::LaunchBackground:
        case Piece::LoadingBackground: return {1280, 720};
        case Piece::BarFrame: return {64, 24};
        case Piece::BarFill: return {32, 16};
        case Piece::Panel: return {96, 96};
        case Piece::Button: return {96, 48};
        case Piece::Spinner: return {160, 160};
        case Piece::None: break;
    }
    throw ArtError(fmt::format("picture path \"{}\": nothing is known to draw for it", picture.path));
}

void ScreenPainter::Draw(Canvas& c, const PicturePath& picture, int frameCount) {
    const Piece piece = Which(picture);
    // Runs before the switch, so an unknown piece with a frame other than 0 is reported with this
    // message.
    if (piece != Piece::Spinner && picture.frame != 0) {
        throw ArtError(fmt::format("picture path \"{}\": only the spinner has frames", picture.path));
    }
    cairo_save(c.context());
    switch (piece) {
        case Piece::LaunchBackground: Backdrop(c, 1, 0.55, 0.15); break;
        case Piece::LoadingBackground: Backdrop(c, 4, 0.75, 0.6); break;
        case Piece::BarFrame: BarFrame(c); break;
        case Piece::BarFill: BarFill(c); break;
        case Piece::Panel: Panel(c); break;
        case Piece::Button: Button(c); break;
        case Piece::Spinner: Spinner(c, picture.frame, frameCount); break;
        case Piece::None:
            cairo_restore(c.context());
            throw ArtError(fmt::format("picture path \"{}\": nothing is known to draw for it", picture.path));
    }
    cairo_restore(c.context());
}

}  // namespace artgen
