#include "DialogPainter.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "ArtError.h"

namespace artgen {
namespace {

enum class Look { Panel, Button, Spinner, None };

struct ButtonState {
    std::string_view name;
    Rgb face;
    // Pressed buttons sit lower, with no shadow under them.
    bool sunk = false;
};

constexpr Rgb kOutline{0.16, 0.1, 0.05};
constexpr Rgb kWood{0.55, 0.36, 0.19};
constexpr Rgb kParchment{0.93, 0.84, 0.62};
constexpr Rgb kGold{0.93, 0.74, 0.25};
constexpr Rgb kGreen{0.3, 0.66, 0.25};

const ButtonState kButtons[] = {
    {"ButtonOk", kGreen},
    {"ButtonOkHovered", kGreen.Lighter(0.2)},
    {"ButtonOkPressed", kGreen.Darker(0.2), true},
    {"ButtonOkDisabled", {0.5, 0.5, 0.48}},
};

const ButtonState* ButtonOf(const PicturePath& p) {
    for (const ButtonState& state : kButtons) {
        if (p.name == state.name) return &state;
    }
    return nullptr;
}

Look Which(const PicturePath& p) {
    if (p.group != "Dialog") return Look::None;
    if (p.name == "Panel") return Look::Panel;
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

}  // namespace

bool DialogPainter::Knows(const PicturePath& picture) { return Which(picture) != Look::None; }

DialogPainter::Size DialogPainter::CanvasSize(const PicturePath& picture) {
    switch (Which(picture)) {
        case Look::Panel: return {96, 96};
        case Look::Button: return {180, 64};
        case Look::Spinner: return {120, 120};
        case Look::None: break;
    }
    throw ArtError("no dialog picture of this name (Panel, Spinner, ButtonOk[Hovered|Pressed|Disabled])");
}

void DialogPainter::Draw(Canvas& canvas, const PicturePath& picture) {
    switch (Which(picture)) {
        case Look::Panel: return DrawPanel(canvas);
        case Look::Button: return DrawButton(canvas, *ButtonOf(picture));
        case Look::Spinner: return DrawSpinner(canvas);
        case Look::None: break;
    }
    throw ArtError("no dialog picture of this name (Panel, Spinner, ButtonOk[Hovered|Pressed|Disabled])");
}

}  // namespace artgen
