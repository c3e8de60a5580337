/*
 * Draws one animation frame of a unit from shapes and joint angles. Draw looks up the kind's
 * scale, turns the frame number into a loop position t, and sets up coordinates in which a figure
 * is about one unit tall and y points up. PoseFor then turns look, state and t into a Pose,
 * BodyFor supplies the proportions, and Figure paints the parts from back to front in the
 * Palette's colours. Towers take their own route through DrawTower, which places a smaller archer
 * Figure on the platform.
 */
#include "UnitPainter.h"

#include <array>
#include <cmath>

#include <fmt/core.h>

#include "ArtError.h"

namespace artgen {
namespace {

enum class Look { Miner, Sword, Archer, Spear, SpearLegend, Wizard, Healer, Giant, Boss, Minion, Tower };

// One row per kind. The canvas size has to grow along with the scale, since it must still hold the
// figure with its weapon.
struct KindInfo {
    const char* name;
    Look look;
    // Pixels per figure height, and the canvas that holds the figure with its weapon.
    double scale;
    int width;
    int height;
};

constexpr std::array kKinds = {
    KindInfo{"Miner", Look::Miner, 112, 200, 180},      KindInfo{"Sword", Look::Sword, 120, 240, 200},
    KindInfo{"Archer", Look::Archer, 120, 200, 170},    KindInfo{"Spear", Look::Spear, 124, 320, 190},
    KindInfo{"SpearLegend", Look::SpearLegend, 140, 360, 220},
    KindInfo{"Wizard", Look::Wizard, 124, 210, 190},    KindInfo{"Healer", Look::Healer, 120, 200, 180},
    KindInfo{"Giant", Look::Giant, 230, 380, 390},      KindInfo{"Boss", Look::Boss, 280, 470, 490},
    KindInfo{"Minion", Look::Minion, 80, 140, 110},     KindInfo{"ArcherTower", Look::Tower, 100, 200, 270},
};

// An enemy twin shares the row of its ally: "SwordEnemy" is looked up as "Sword". The bare word
// "Enemy" becomes empty and matches nothing. The pointer refers to the constant table and stays
// valid; null means the kind is unknown.
const KindInfo* Find(std::string_view kind) {
    if (kind.ends_with("Enemy")) kind.remove_suffix(5);
    for (const auto& info : kKinds) {
        if (kind == info.name) return &info;
    }
    return nullptr;
}

constexpr double kTau = 2 * M_PI;

double Lerp(double a, double b, double t) { return a + (b - a) * t; }

// Wind up until 0.45, strike until 0.65, recover until the loop starts again.
double Swing(double t, double rest, double windup, double strike) {
    // The pieces meet at their ends, so the motion has no jumps, and it closes on `rest`. With
    // rest 0.8, windup 3.0 and strike 0.5, t 0.225 gives 1.9, t 0.55 gives 1.75 and t 0.825 gives
    // 0.65.
    if (t < 0.45) return Lerp(rest, windup, t / 0.45);
    if (t < 0.65) return Lerp(windup, strike, (t - 0.45) / 0.2);
    return Lerp(strike, rest, (t - 0.65) / 0.35);
}

// Angles of arms are from straight down, turning towards the facing side (pi/2 points forward,
// pi up); legs from straight down, positive forward; the weapon's is its world direction.
struct Pose {
    // Raises hips and shoulders together, in figure heights.
    double bob = 0;
    // A shift and not a rotation: the shoulders move forward by 0.6 of it and sink a little, while
    // the hips stay in place.
    double lean = 0;
    double legFront = 0.08;
    double legBack = -0.08;
    double armFront = 0.5;
    double armBack = -0.2;
    // 0 points forward and pi/2 straight up.
    double weapon = 0;
    // Forward thrust of the front hand. The shoulders take 0.3 of it and the front arm the other
    // 0.7, so the hand travels the full distance.
    double reach = 0;
    // From 0 for a bowstring at rest to 1 for a full draw.
    double draw = 0;
    double glow = 0;
    bool carrying = false;
    bool nocked = false;
};

// Works in two passes. The state sets legs, body and a default for the arms, then the look
// replaces the arm and weapon values it cares about, so the second pass must come after the first.
// States without a motion throw for every look.
Pose PoseFor(Look look, std::string_view state, double t) {
    Pose p;
    const bool walking = state == "walk" || state == "moving" || state == "bring_gold";
    if (state == "idle") {
        // One sine wave per loop, so the last frame leads back into the first without a jump.
        p.bob = 0.012 * std::sin(kTau * t);
        p.armFront = 0.45 + 0.06 * std::sin(kTau * t);
        p.armBack = -0.15 - 0.05 * std::sin(kTau * t);
    } else if (walking) {
        const double s = std::sin(kTau * t);
        p.legFront = 0.5 * s;
        p.legBack = -0.5 * s;
        // Two bounces per loop, one for each step: the body is highest at t 0, when the legs pass
        // each other, and lowest at t 0.25, when they are furthest apart.
        p.bob = 0.025 * std::abs(std::cos(kTau * t));
        p.armBack = -0.45 * s;
        p.armFront = 0.45 + 0.25 * s;
        p.lean = 0.06;
        p.carrying = state == "bring_gold";
        // Replaces the arm swing set above. At 2.6 the arm points steeply up, which puts the hand
        // about 0.27 above the shoulder, where the sack is drawn.
        if (p.carrying) p.armBack = 2.6;
    } else if (state == "attack" || state == "mining") {
        // Zero at both ends of the loop and largest halfway, so a strike starts and ends upright.
        p.lean = 0.1 * std::sin(M_PI * t);
        p.legFront = 0.25;
        p.legBack = -0.2;
    } else {
        throw ArtError(fmt::format("no motion for the state \"{}\"", state));
    }
    const bool striking = state == "attack" || state == "mining";
    switch (look) {
        case Look::Miner:
            // Outside of a strike the pick is held up with a slight sway, whatever arm angle the
            // state has chosen.
            p.armFront = striking ? Swing(t, 1.2, 3.0, 0.7) : 2.3 + 0.05 * std::sin(kTau * t);
            // Arm angles start from straight down and weapon angles from straight forward, so
            // subtracting pi/2 converts one into the other and the tool continues the line of the
            // arm. The extra 0.2 tips it upwards. At the top of the swing, arm 3.0 gives about
            // 1.63, nearly upright.
            p.weapon = p.armFront - M_PI / 2 + 0.2;
            break;
        case Look::Sword:
        case Look::Giant:
        case Look::Boss:
            // When not striking, the arm angle from the state pass is kept, so the weapon sways
            // with the walk or the breathing.
            if (striking) p.armFront = Swing(t, 0.8, 3.0, 0.5);
            p.weapon = p.armFront - M_PI / 2 + (look == Look::Sword ? 0.25 : 0.1);
            break;
        case Look::Spear:
        case Look::SpearLegend:
            p.armFront = 1.35;
            // The spear is carried sloping up on the march and held almost level for an attack;
            // idle replaces this value below with a nearly upright one.
            p.weapon = walking ? 0.9 : 0.12;
            // The thrust peaks at 0.28 when t is 0.35 and is back at zero by 0.7. The min holds it
            // there for the rest of the loop; without it the sine would go negative and pull the
            // spear backwards.
            if (striking) p.reach = 0.28 * std::sin(M_PI * std::min(1.0, t / 0.7));
            if (state == "idle") p.weapon = 1.25;
            break;
        case Look::Archer:
        case Look::Tower:
            p.armFront = striking ? M_PI / 2 : 0.7;
            p.weapon = p.armFront - M_PI / 2;
            if (striking) {
                // The draw grows steadily until t 0.6 and then drops to 0 at once, which together
                // with the vanishing arrow reads as the shot. At t 0.3 the draw is 0.5 and the
                // back arm stands at 1.65.
                p.draw = t < 0.6 ? t / 0.6 : 0;
                p.nocked = t < 0.6;
                p.armBack = Lerp(1.9, 1.4, p.draw);
            }
            break;
        case Look::Wizard:
        case Look::Healer:
            if (striking) {
                p.armFront = Swing(t, 0.7, 2.4, 1.5);
                p.glow = std::sin(M_PI * t);
            }
            // The staff follows the arm at about a third of its movement around a nearly upright
            // position. An arm at 0.7 gives 1.42, and one at the full windup of 2.4 gives about
            // 2.02, tilted back.
            p.weapon = M_PI / 2 - 0.15 + (p.armFront - 0.7) * 0.35;
            break;
        case Look::Minion:
            if (striking) {
                // A deeper lunge than the one the state pass has set.
                p.lean = 0.35 * std::sin(M_PI * t);
                p.armFront = Swing(t, 1.0, 2.6, 1.2);
            }
            p.weapon = 0;
            break;
    }
    return p;
}

// Proportions in figure heights, with widths and lengths in the same unit. The leg is slightly
// shorter than the hip height, which leaves room for the foot.
struct Body {
    double hip = 0.45;
    double leg = 0.43;
    double shoulder = 0.76;
    double torsoWidth = 0.24;
    double head = 0.1;
    double arm = 0.32;
    double limb = 0.075;
};

// Whatever the build, the head ends near height 1: 0.99 for the default body, 0.98 for the giant
// one and 0.94 for the minion, whose large head makes up for low shoulders. This keeps the scale
// in kKinds meaningful as the figure's height in pixels.
Body BodyFor(Look look) {
    Body b;
    switch (look) {
        case Look::Giant:
        case Look::Boss:
            b.torsoWidth = 0.38;
            b.head = 0.085;
            b.limb = 0.12;
            b.arm = 0.36;
            b.shoulder = 0.78;
            break;
        case Look::Minion:
            b.hip = 0.3;
            b.leg = 0.28;
            b.shoulder = 0.55;
            b.torsoWidth = 0.3;
            b.head = 0.18;
            b.arm = 0.24;
            b.limb = 0.09;
            break;
        default:
            break;
    }
    return b;
}

// Paints one figure in one pose. It keeps references to the canvas, palette and pose, so these
// must outlive it. Canvas helpers and direct cairo calls are mixed freely because both act on the
// same context.
class Figure final {
public:
    Figure(Canvas& canvas, Look look, const Palette& palette, const Pose& pose)
        : c_(canvas), cr_(canvas.context()), look_(look), pal_(palette), pose_(pose), body_(BodyFor(look)) {}

    void Draw() {
        // Joints and hands are worked out before anything is painted, since the sack and the
        // weapon are placed at a hand. The order of the calls that follow is the depth order, and
        // moving one changes what covers what.
        const double hipY = body_.hip + pose_.bob;
        const double shoulderX = pose_.lean * 0.6 + pose_.reach * 0.3;
        const double shoulderY = body_.shoulder + pose_.bob - std::abs(pose_.lean) * 0.08;
        const Hand back = Arm(shoulderX - 0.03, shoulderY, pose_.armBack);
        const Hand front = Arm(shoulderX + 0.03 + pose_.reach * 0.7, shoulderY, pose_.armFront);

        if (Caped()) Cape(shoulderX, shoulderY);
        if (look_ == Look::Archer) Quiver(shoulderX, shoulderY);
        // The far arm and leg use darker shades and come before the torso, so the body hides where
        // they join it.
        c_.Limb(shoulderX - 0.03, shoulderY, back.x, back.y, body_.limb * 0.9, pal_.dark);
        Leg(-0.02, hipY, pose_.legBack, pal_.dark.Darker(0.2));
        if (pose_.carrying) GoldSack(back.x, back.y);
        // The robe takes the place of the front leg; the back leg is already painted and is partly
        // covered by it.
        if (Robed()) Robe(shoulderX, shoulderY);
        else Leg(0.02, hipY, pose_.legFront, pal_.dark);
        Torso(shoulderX, hipY, shoulderY);
        if (look_ == Look::Miner) MinerBag(hipY);
        Head(shoulderX, shoulderY);
        // The weapon goes before the front arm and hand, so the fingers close over the grip.
        Weapon(front);
        c_.Limb(shoulderX + 0.03, shoulderY, front.x, front.y, body_.limb, pal_.main.Lighter(0.1));
        c_.Circle(front.x, front.y, body_.limb * 0.6);
        c_.Fill(pal_.skinTone);
        // The shield comes last, in front of the body, and follows 0.7 of a thrust.
        if (look_ == Look::Spear || look_ == Look::SpearLegend) Shield(shoulderX + 0.1 + pose_.reach * 0.4, shoulderY - 0.2);
    }

private:
    struct Hand {
        double x;
        double y;
    };

    bool Robed() const { return look_ == Look::Wizard || look_ == Look::Healer; }
    // Armour pieces come with the skin's tier; minions have none to show.
    bool Armoured(int tier) const { return look_ != Look::Minion && pal_.tier >= tier; }
    // Bosses and the legend wear a cape at any tier, others from tier 2, and minions never do.
    bool Caped() const { return look_ == Look::Boss || look_ == Look::SpearLegend || Armoured(2); }

    // The arm is one straight piece without an elbow. With length 0.32, angle 0 puts the hand 0.32
    // below the shoulder and pi/2 puts it 0.32 in front at the same height.
    Hand Arm(double x, double y, double angle) const {
        return {x + body_.arm * std::sin(angle), y - body_.arm * std::cos(angle)};
    }

    void Leg(double x, double hipY, double angle, Rgb colour) {
        const double fx = x + body_.leg * std::sin(angle);
        // Stops the foot from sinking into the ground line. With the hip at 0.45 and an angle of
        // 0.08 the leg would end at about 0.021, so the foot is lifted to 0.03.
        const double fy = std::max(0.03, hipY - body_.leg * std::cos(angle));
        c_.Limb(x, hipY, fx, fy, body_.limb, colour);
        if (Armoured(2)) {
            // Greaves over the shin, from halfway down the leg to the foot.
            c_.Limb((x + fx) / 2, (hipY + fy) / 2, fx, fy + 0.02, body_.limb * 0.8, pal_.plate.Darker(0.1));
        }
        // The shoe reaches 0.04 behind the ankle and 0.08 ahead of it, which shows the facing
        // direction.
        c_.RoundRect(fx - 0.04, fy - 0.035, 0.12, 0.05, 0.02);
        c_.Fill(Armoured(3) ? pal_.trim.Darker(0.2) : pal_.outline);
    }

    void Torso(double sx, double hipY, double sy) {
        const double w = body_.torsoWidth;
        const double top = sy + 0.03;
        // The lower corners stay at the hips and the upper ones follow the shoulder offset `sx`,
        // so a lean shears the body. The armour, edges and cross below use the same offset and
        // bend with it.
        cairo_move_to(cr_, -w / 2, hipY - 0.02);
        cairo_line_to(cr_, w / 2, hipY - 0.02);
        cairo_line_to(cr_, sx + w / 2, top);
        cairo_line_to(cr_, sx - w / 2, top);
        cairo_close_path(cr_);
        c_.FillOutlined(pal_.main, pal_.outline, 0.012);
        // A belt, and armour that grows with the skin's tier: a breastplate from tier 1 (iron,
        // then steel with a ridge, then gilded), shoulder guards with it.
        c_.Limb(-w / 2, hipY + 0.03, w / 2, hipY + 0.03, 0.035, pal_.trim.Darker(0.3));
        if (Armoured(1)) {
            const double inset = w * 0.14;
            cairo_move_to(cr_, -w / 2 + inset, hipY + 0.06);
            cairo_line_to(cr_, w / 2 - inset, hipY + 0.06);
            cairo_line_to(cr_, sx + w / 2 - inset * 0.5, top - 0.05);
            cairo_curve_to(cr_, sx + w * 0.1, top + 0.01, sx - w * 0.1, top + 0.01, sx - w / 2 + inset * 0.5, top - 0.05);
            cairo_close_path(cr_);
            // At tier 1 the plate is half army colour; higher tiers keep a fifth of it, so more
            // metal shows.
            c_.FillOutlined(pal_.plate.Mix(pal_.main, pal_.tier == 1 ? 0.5 : 0.2), pal_.outline, 0.01);
            if (Armoured(2)) {
                c_.Limb(sx * 0.6, top - 0.06, 0.0, hipY + 0.09, 0.02, pal_.plate.Lighter(0.5));
            }
            // One guard, set slightly back from the middle of the shoulders. The near arm is
            // painted later and overlaps it.
            c_.Circle(sx - w * 0.1, top - 0.02, w * (pal_.tier >= 2 ? 0.36 : 0.3));
            c_.FillOutlined(pal_.plate, Armoured(3) ? pal_.trim : pal_.outline, Armoured(3) ? 0.02 : 0.01);
        }
        if (Armoured(3) || pal_.legend) {
            c_.Limb(sx - w / 2 + 0.02, top - 0.06, -w / 2 + 0.02, hipY + 0.06, 0.018, {0.98, 0.85, 0.3});
            c_.Limb(sx + w / 2 - 0.03, top - 0.06, w / 2 - 0.03, hipY + 0.06, 0.018, {0.98, 0.85, 0.3});
        }
        if (look_ == Look::Healer) {
            c_.Limb(sx, top - 0.06, sx * 0.5, hipY + 0.12, 0.04, {1, 1, 1});
            c_.Limb(sx * 0.7 - 0.06, top - 0.14, sx * 0.7 + 0.06, top - 0.14, 0.04, {1, 1, 1});
        }
    }

    void Robe(double sx, double sy) {
        const double w = body_.torsoWidth;
        // The hem follows the front leg at a small fraction of its angle: a full stride of 0.5
        // moves it by 0.06.
        const double swing = pose_.legFront * 0.12;
        cairo_move_to(cr_, sx - w / 2, sy);
        cairo_line_to(cr_, sx + w / 2, sy);
        cairo_line_to(cr_, w * 0.9 + swing, 0.06);
        cairo_line_to(cr_, -w * 0.9 + swing, 0.06);
        cairo_close_path(cr_);
        const Rgb robe = look_ == Look::Healer ? pal_.main.Lighter(0.65) : pal_.main.Darker(0.15);
        c_.FillOutlined(robe, pal_.outline, 0.012);
        c_.Limb(-w * 0.85 + swing, 0.08, w * 0.85 + swing, 0.08, 0.035, pal_.trim);
    }

    void Head(double sx, double sy) {
        const double r = body_.head;
        // The head goes further forward than the shoulders when leaning, so it leads the movement.
        const double hx = sx + 0.02 + pose_.lean * 0.3;
        const double hy = sy + r + 0.03;
        c_.Circle(hx, hy, r);
        c_.FillOutlined(pal_.skinTone, pal_.outline, 0.01);
        // The single eye lies towards the facing side, as the figure is seen in profile.
        c_.Circle(hx + r * 0.5, hy + r * 0.15, r * 0.14);
        c_.Fill({0.1, 0.1, 0.12});
        switch (look_) {
            case Look::Miner:
                // With y pointing up, an arc from 0 to pi is the upper half of a circle, and
                // closing it draws the straight brim. The other helmets and caps here use the same
                // construction.
                cairo_arc(cr_, hx, hy + r * 0.2, r * 1.1, 0, M_PI);
                cairo_close_path(cr_);
                // A miner's hat turns from painted yellow to iron and gilt as the tier grows.
                c_.FillOutlined(pal_.tier == 0 ? Rgb{0.95, 0.78, 0.15} : pal_.plate.Mix({0.95, 0.78, 0.15}, 0.25),
                                pal_.outline, 0.01);
                c_.Circle(hx + r * 0.95, hy + r * 0.6, r * 0.25);
                c_.Fill({1, 1, 0.75});
                break;
            case Look::Sword:
            case Look::Spear:
            case Look::SpearLegend:
            case Look::Giant:
                cairo_arc(cr_, hx, hy + r * 0.1, r * 1.08, 0, M_PI);
                cairo_close_path(cr_);
                c_.FillOutlined(pal_.tier == 0 ? pal_.trim.Mix({0.6, 0.6, 0.65}, 0.6) : pal_.plate, pal_.outline, 0.01);
                if (pal_.tier >= 1) {
                    // Cheek guard and brow band.
                    c_.Limb(hx - r * 0.2, hy + r * 0.15, hx - r * 0.25, hy - r * 0.55, r * 0.3, pal_.plate.Darker(0.15));
                    c_.Limb(hx - r * 1.05, hy + r * 0.15, hx + r * 1.05, hy + r * 0.15, r * 0.22, pal_.trim.Darker(0.25));
                }
                // The legend wears a plume at any tier, but the crest still needs tier 3. The
                // crest is painted second and stands in front of the plume.
                if (pal_.tier >= 2 || pal_.legend) Plume(hx, hy + r * 1.1, r);
                if (pal_.tier >= 3) Crest(hx, hy + r * 1.05, r);
                break;
            case Look::Archer:
                // Runs from 9 to 225 degrees, over the top and down the back of the head, and
                // leaves the face open in front.
                cairo_arc(cr_, hx - r * 0.1, hy + r * 0.05, r * 1.15, M_PI * 0.05, M_PI * 1.25);
                cairo_close_path(cr_);
                c_.FillOutlined(pal_.dark, pal_.outline, 0.01);
                if (pal_.tier >= 1) {
                    // A metal cap over the hood.
                    cairo_arc(cr_, hx - r * 0.05, hy + r * 0.35, r * 0.95, 0, M_PI);
                    cairo_close_path(cr_);
                    c_.FillOutlined(pal_.plate, pal_.outline, 0.01);
                }
                if (pal_.tier >= 2) Plume(hx - r * 0.2, hy + r * 1.2, r * 0.8);
                if (pal_.tier >= 3) Crest(hx - r * 0.05, hy + r * 1.25, r * 0.8);
                break;
            case Look::Wizard:
                // The tip is set back by 0.6 of the head radius, so the hat droops away from the
                // facing side. The star for tier 3 is centred on this tip and must move with it.
                c_.Polygon({{hx - r * 1.3, hy + r * 0.4}, {hx + r * 1.3, hy + r * 0.4}, {hx - r * 0.6, hy + r * 3.2}});
                c_.FillOutlined(pal_.main.Darker(0.25), pal_.outline, 0.01);
                c_.Limb(hx - r * 1.3, hy + r * 0.4, hx + r * 1.3, hy + r * 0.4, pal_.tier >= 1 ? 0.05 : 0.03, pal_.trim);
                if (pal_.tier >= 2) Star(hx - r * 0.25, hy + r * 1.55, r * 0.45, pal_.trim.Lighter(0.3));
                if (pal_.tier >= 3) Star(hx - r * 0.6, hy + r * 3.2, r * 0.35, {0.98, 0.85, 0.3});
                break;
            case Look::Healer:
                cairo_arc(cr_, hx, hy + r * 0.15, r * 1.1, 0, M_PI);
                cairo_close_path(cr_);
                c_.FillOutlined(pal_.tier >= 1 ? pal_.plate.Lighter(0.4) : Rgb{0.97, 0.97, 0.97}, pal_.outline, 0.01);
                c_.Limb(hx, hy + r * 0.45, hx, hy + r * 1.05, 0.03, {0.85, 0.15, 0.15});
                c_.Limb(hx - r * 0.3, hy + r * 0.75, hx + r * 0.3, hy + r * 0.75, 0.03, {0.85, 0.15, 0.15});
                if (pal_.tier >= 2) {
                    // A halo that brightens to gold at the top tier.
                    cairo_save(cr_);
                    // The circle is flattened to 0.3 of its height to look like a ring seen from
                    // the side. The scale is undone before the stroke, otherwise the line would be
                    // flattened too and vary in thickness.
                    cairo_translate(cr_, hx, hy + r * 1.45);
                    cairo_scale(cr_, 1.0, 0.3);
                    cairo_arc(cr_, 0, 0, r * 0.9, 0, 2 * M_PI);
                    cairo_restore(cr_);
                    cairo_set_line_width(cr_, 0.025);
                    const Rgb halo = pal_.tier >= 3 ? Rgb{0.98, 0.85, 0.3} : pal_.trim.Lighter(0.3);
                    cairo_set_source_rgb(cr_, halo.r, halo.g, halo.b);
                    cairo_stroke(cr_);
                }
                break;
            case Look::Boss:
                // The crown replaces helmet, plume and crest, and looks the same at each tier.
                Crown(hx, hy + r * 0.8, r);
                break;
            case Look::Minion:
                c_.Polygon({{hx - r * 0.7, hy + r * 0.6}, {hx - r * 0.2, hy + r * 0.8}, {hx - r * 0.7, hy + r * 1.6}});
                c_.Fill(pal_.main.Lighter(0.2));
                c_.Polygon({{hx + r * 0.2, hy + r * 0.8}, {hx + r * 0.7, hy + r * 0.6}, {hx + r * 0.6, hy + r * 1.6}});
                c_.Fill(pal_.main.Lighter(0.2));
                c_.Limb(hx + r * 0.3, hy - r * 0.45, hx + r * 0.8, hy - r * 0.4, 0.02, {0.1, 0.1, 0.1});
                break;
            case Look::Tower:
                break;
        }
    }

    void Plume(double x, double y, double r) {
        cairo_move_to(cr_, x - r * 0.2, y);
        // The curve sweeps to negative x, behind the head, and the second one returns below it to
        // form a tapering feather.
        cairo_curve_to(cr_, x - r * 0.8, y + r * 1.2, x - r * 1.8, y + r * 0.8, x - r * 2.0, y + r * 0.2);
        cairo_curve_to(cr_, x - r * 1.2, y + r * 0.4, x - r * 0.6, y + r * 0.2, x + r * 0.2, y);
        cairo_close_path(cr_);
        c_.Fill(pal_.legend ? Rgb{0.98, 0.98, 0.95} : pal_.main.Lighter(0.2));
    }

    void Crown(double x, double y, double r) {
        const double w = r * 1.3;
        c_.Polygon({{x - w, y}, {x + w, y}, {x + w, y + r * 1.2}, {x + w * 0.5, y + r * 0.6}, {x, y + r * 1.4},
                    {x - w * 0.5, y + r * 0.6}, {x - w, y + r * 1.2}});
        c_.FillOutlined({0.98, 0.80, 0.18}, {0.55, 0.38, 0.05}, 0.008);
        c_.Circle(x, y + r * 0.35, r * 0.18);
        c_.Fill({0.85, 0.1, 0.2});
    }

    void Cape(double sx, double sy) {
        // The flutter is taken from the leg angle and the bob, so the cape moves in step with the
        // body without knowing t. At full stride, a leg angle of 0.5 gives sin(2) times 0.04,
        // about 0.036.
        const double flutter = 0.04 * std::sin(pose_.legFront * 4 + pose_.bob * 40);
        cairo_move_to(cr_, sx - 0.05, sy + 0.02);
        cairo_curve_to(cr_, sx - 0.35, sy - 0.25, -0.3 + flutter, 0.25, -0.28 + flutter, 0.12);
        cairo_line_to(cr_, 0.0, 0.2);
        cairo_line_to(cr_, sx + 0.06, sy);
        cairo_close_path(cr_);
        // The legend's red is tested before the boss's purple, which is tinted 30 percent towards
        // the army's colour so that the side still shows.
        Rgb cloth = pal_.main.Darker(0.35);
        if (pal_.legend) cloth = {0.80, 0.12, 0.12};
        else if (look_ == Look::Boss) cloth = Rgb{0.45, 0.08, 0.45}.Mix(pal_.main, 0.3);
        if (Armoured(3)) {
            c_.FillOutlined(cloth, {0.98, 0.85, 0.3}, 0.025);
        } else {
            c_.Fill(cloth);
        }
    }

    // Three gilded points standing on a helmet.
    void Crest(double x, double y, double r) {
        c_.Polygon({{x - r * 0.7, y - r * 0.1}, {x + r * 0.7, y - r * 0.1}, {x + r * 0.65, y + r * 0.5}, {x + r * 0.3, y + r * 0.2},
                    {x, y + r * 0.7}, {x - r * 0.3, y + r * 0.2}, {x - r * 0.65, y + r * 0.5}});
        c_.FillOutlined({0.98, 0.82, 0.22}, {0.55, 0.38, 0.05}, 0.008);
    }

    void Star(double x, double y, double r, Rgb colour) {
        cairo_new_sub_path(cr_);
        // Ten corners 36 degrees apart, alternating between the full radius and 0.45 of it, give
        // five points. Starting at pi/2 puts the first point at the top.
        for (int i = 0; i < 10; ++i) {
            const double a = M_PI / 2 + i * M_PI / 5;
            const double d = i % 2 == 0 ? r : r * 0.45;
            if (i == 0) cairo_move_to(cr_, x + d * std::cos(a), y + d * std::sin(a));
            else cairo_line_to(cr_, x + d * std::cos(a), y + d * std::sin(a));
        }
        cairo_close_path(cr_);
        c_.FillOutlined(colour, pal_.outline, 0.006);
    }

    void Quiver(double sx, double sy) {
        cairo_save(cr_);
        cairo_translate(cr_, sx - 0.12, sy - 0.12);
        // Tilts the open end forward, towards the head. The feathers start at 0.16, exactly where
        // the case ends.
        cairo_rotate(cr_, -0.35);
        c_.RoundRect(-0.04, -0.12, 0.08, 0.28, 0.03);
        c_.FillOutlined(pal_.wood, pal_.outline, 0.01);
        for (int i = 0; i < 3; ++i) c_.Limb(-0.025 + i * 0.025, 0.16, -0.025 + i * 0.025, 0.22, 0.02, {0.9, 0.9, 0.85});
        cairo_restore(cr_);
    }

    void MinerBag(double hipY) {
        c_.Circle(-0.13, hipY + 0.02, 0.075);
        c_.FillOutlined({0.72, 0.58, 0.38}, pal_.outline, 0.01);
        c_.Limb(-0.13, hipY + 0.09, 0.06, body_.shoulder + pose_.bob, 0.015, {0.45, 0.32, 0.2});
    }

    void GoldSack(double x, double y) {
        c_.Circle(x - 0.04, y + 0.06, 0.14);
        c_.FillOutlined({0.76, 0.62, 0.40}, pal_.outline, 0.012);
        for (int i = 0; i < 3; ++i) {
            // The sack's top is at y + 0.2, so the nuggets at 0.19 peek out of it, with the middle
            // one raised slightly.
            c_.Circle(x - 0.1 + i * 0.06, y + 0.19 + (i == 1 ? 0.03 : 0), 0.04);
            c_.FillOutlined({1.0, 0.84, 0.2}, {0.65, 0.45, 0.05}, 0.008);
        }
    }

    void Shield(double x, double y) {
        c_.RoundRect(x - 0.02, y - 0.2, 0.15, 0.38, 0.07);
        c_.FillOutlined(pal_.main.Lighter(0.15), pal_.trim.Darker(0.2), 0.03);
        c_.Circle(x + 0.055, y - 0.01, 0.035);
        c_.Fill(pal_.trim);
    }

    // Draws from the hand along the weapon's direction.
    void Weapon(Hand hand) {
        cairo_save(cr_);
        // From here on the hand is the origin and positive x runs along the weapon, so each shape
        // below is drawn lying flat. Negative x is the part behind the grip, such as the 0.35 of
        // spear shaft.
        cairo_translate(cr_, hand.x, hand.y);
        cairo_rotate(cr_, pose_.weapon);
        const Rgb steel{0.82, 0.85, 0.9};
        switch (look_) {
            case Look::Miner:
                c_.Limb(-0.08, 0, 0.34, 0, 0.035, pal_.wood);
                // The head is a thin crescent across the shaft: the two curves share their end
                // points and differ in how far they bulge.
                cairo_move_to(cr_, 0.3, -0.16);
                cairo_curve_to(cr_, 0.38, -0.04, 0.38, 0.04, 0.3, 0.16);
                cairo_curve_to(cr_, 0.36, 0.03, 0.36, -0.03, 0.3, -0.16);
                c_.FillOutlined({0.6, 0.62, 0.66}, {0.2, 0.2, 0.22}, 0.02);
                break;
            case Look::Sword:
                c_.Limb(-0.04, 0, 0.04, 0, 0.04, pal_.wood);
                c_.Limb(0.05, -0.06, 0.05, 0.06, 0.03, pal_.trim.Mix({0.6, 0.5, 0.3}, 0.4));
                c_.Polygon({{0.06, -0.025}, {0.42, -0.02}, {0.48, 0}, {0.42, 0.02}, {0.06, 0.025}});
                c_.FillOutlined(steel, {0.3, 0.3, 0.35}, 0.01);
                break;
            case Look::Spear:
            case Look::SpearLegend:
                c_.Limb(-0.35, 0, 0.55, 0, 0.03, pal_.legend ? Rgb{0.85, 0.7, 0.25} : pal_.wood);
                c_.Polygon({{0.53, -0.04}, {0.7, 0}, {0.53, 0.04}});
                c_.FillOutlined(pal_.legend ? Rgb{1.0, 0.9, 0.5} : steel, {0.3, 0.3, 0.35}, 0.01);
                break;
            case Look::Archer:
            case Look::Tower:
                Bow();
                break;
            case Look::Wizard:
            case Look::Healer: {
                c_.Limb(-0.35, 0, 0.3, 0, 0.03, pal_.wood);
                const Rgb glowColour = look_ == Look::Wizard ? Rgb{0.7, 0.35, 1.0} : Rgb{0.35, 1.0, 0.45};
                // Without a cast the glow is 0 and the halo is skipped. During one it grows from
                // the orb outwards to a radius of 0.15 and a strength of 0.35.
                if (pose_.glow > 0.05) {
                    c_.Circle(0.34, 0, 0.07 + 0.08 * pose_.glow);
                    c_.Fill(glowColour, 0.35 * pose_.glow);
                }
                if (look_ == Look::Wizard) {
                    c_.Circle(0.34, 0, 0.05);
                    c_.FillOutlined(glowColour, glowColour.Darker(0.5), 0.01);
                } else {
                    c_.Limb(0.32, -0.05, 0.32, 0.05, 0.03, glowColour);
                    c_.Limb(0.27, 0, 0.37, 0, 0.03, glowColour);
                }
                break;
            }
            case Look::Giant:
                c_.Limb(-0.05, 0, 0.25, 0, 0.05, pal_.wood);
                c_.RoundRect(0.2, -0.07, 0.3, 0.14, 0.07);
                c_.FillOutlined(pal_.wood.Darker(0.15), pal_.outline, 0.01);
                break;
            case Look::Boss:
                c_.Limb(-0.1, 0, 0.45, 0, 0.04, {0.3, 0.2, 0.15});
                // The two sides mirror each other across the shaft, and the cutting edge between y
                // 0.2 and -0.2 curves inwards.
                cairo_move_to(cr_, 0.32, 0.02);
                cairo_curve_to(cr_, 0.38, 0.2, 0.5, 0.22, 0.52, 0.2);
                cairo_curve_to(cr_, 0.48, 0.06, 0.48, -0.06, 0.52, -0.2);
                cairo_curve_to(cr_, 0.5, -0.22, 0.38, -0.2, 0.32, -0.02);
                cairo_close_path(cr_);
                c_.FillOutlined({0.45, 0.47, 0.52}, {0.15, 0.15, 0.18}, 0.012);
                break;
            case Look::Minion:
                // Three claws fan out from the hand.
                for (int i = -1; i <= 1; ++i) c_.Limb(0, 0, 0.09, i * 0.035, 0.018, {0.95, 0.95, 0.85});
                break;
        }
        cairo_restore(cr_);
    }

    // The bow stands across the weapon direction; the string is pulled back by `draw`.
    void Bow() {
        // The middle of the string sits 0.04 behind the bow at rest and 0.26 behind it at full
        // draw. At half draw it is at 0.15. The arrow's tail uses the same value, so it stays on
        // the string.
        const double pull = 0.04 + 0.22 * pose_.draw;
        cairo_move_to(cr_, 0, -0.26);
        cairo_curve_to(cr_, 0.14, -0.18, 0.14, 0.18, 0, 0.26);
        cairo_set_line_width(cr_, 0.035);
        cairo_set_source_rgb(cr_, pal_.wood.r, pal_.wood.g, pal_.wood.b);
        cairo_stroke(cr_);
        cairo_move_to(cr_, 0, -0.26);
        cairo_line_to(cr_, -pull, 0);
        cairo_line_to(cr_, 0, 0.26);
        cairo_set_line_width(cr_, 0.01);
        cairo_set_source_rgb(cr_, 0.9, 0.9, 0.85);
        cairo_stroke(cr_);
        if (pose_.nocked) {
            c_.Limb(-pull, 0, 0.3, 0, 0.015, {0.55, 0.4, 0.25});
            c_.Polygon({{0.3, -0.025}, {0.36, 0}, {0.3, 0.025}});
            c_.Fill({0.75, 0.75, 0.8});
        }
    }

    Canvas& c_;
    cairo_t* cr_;
    Look look_;
    const Palette& pal_;
    const Pose& pose_;
    Body body_;
};

// A wooden siege tower on wheels with an archer on its platform.
void DrawTower(Canvas& c, const Palette& pal, std::string_view state, double t) {
    cairo_t* cr = c.context();
    const bool moving = state == "moving";
    // Shifts the upper parts sideways while the feet of the frame stay put, so the tower rocks
    // instead of sliding.
    const double sway = moving ? 0.015 * std::sin(kTau * t) : 0;
    const Rgb wood = pal.wood;
    const Rgb dark = wood.Darker(0.35);
    // Frame: two legs leaning in, cross braces, a platform with a parapet in the army's colour.
    c.Limb(-0.42, 0.22, -0.3 + sway, 1.55, 0.07, dark);
    c.Limb(0.42, 0.22, 0.3 + sway, 1.55, 0.07, dark);
    // Each level starts 0.42 higher and is 0.035 narrower on both sides, which follows the inward
    // slope of the legs.
    for (int i = 0; i < 3; ++i) {
        const double y0 = 0.3 + i * 0.42;
        c.Limb(-0.4 + i * 0.035, y0, 0.36 - i * 0.035 + sway, y0 + 0.4, 0.04, wood);
        c.Limb(0.4 - i * 0.035, y0, -0.36 + i * 0.035 + sway, y0 + 0.4, 0.04, wood);
    }
    c.RoundRect(-0.5 + sway, 0.14, 1.0, 0.14, 0.03);
    c.FillOutlined(wood, dark, 0.015);
    // A long war banner down the front: from afar the army's colour is what tells towers apart.
    c.Polygon({{-0.26 + sway, 1.5}, {0.26 + sway, 1.5}, {0.24 + sway * 2, 0.5}, {0.0 + sway * 2, 0.62}, {-0.24 + sway * 2, 0.5}});
    c.FillOutlined(pal.main, pal.outline, 0.015);
    c.Circle(sway * 1.5, 1.1, 0.1);
    c.Fill(pal.trim.Mix({1, 1, 1}, 0.3));
    c.RoundRect(-0.42 + sway, 1.5, 0.84, 0.1, 0.02);
    c.FillOutlined(wood, dark, 0.015);
    c.RoundRect(-0.42 + sway, 1.6, 0.84, 0.2, 0.02);
    c.FillOutlined(pal.main, pal.outline, 0.015);
    for (int i = 0; i < 4; ++i) {
        c.RoundRect(-0.4 + sway + i * 0.22, 1.8, 0.14, 0.08, 0.01);
        c.Fill(pal.main.Darker(0.2));
    }
    // A pennant that flaps while the tower rolls.
    const double flap = 0.05 * std::sin(kTau * t * (moving ? 2 : 1));
    c.Limb(-0.36 + sway, 1.8, -0.36 + sway, 2.22, 0.025, dark);
    c.Polygon({{-0.36 + sway, 2.2}, {-0.05 + sway, 2.12 + flap}, {-0.36 + sway, 2.04}});
    c.Fill(pal.trim.Mix(pal.main, 0.5));
    // Wheels; their spokes turn while moving.
    const double turn = moving ? -kTau * t / 2 : 0;
    // A loop turns the wheels clockwise by half a turn, which fits rolling forward. Three bars
    // through the hub, 60 degrees apart, look the same after that half turn, so the loop closes
    // without a jump.
    for (double wx : {-0.34, 0.34}) {
        c.Circle(wx, 0.14, 0.13);
        c.FillOutlined(dark, pal.outline, 0.02);
        for (int k = 0; k < 3; ++k) {
            const double a = turn + k * M_PI / 3;
            c.Limb(wx - 0.11 * std::cos(a), 0.14 - 0.11 * std::sin(a), wx + 0.11 * std::cos(a),
                   0.14 + 0.11 * std::sin(a), 0.02, wood.Lighter(0.2));
        }
    }
    // The archer shows from the waist up behind the parapet.
    cairo_save(cr);
    // The feet stand at 1.55 and the hips at about 1.83, just above the parapet's top edge at 1.8.
    cairo_translate(cr, 0.05 + sway, 1.55);
    cairo_scale(cr, 0.62, 0.62);
    // While the tower rolls the archer stands idle, since walking legs would make no sense on a
    // platform. The pose must live until Draw returns, as Figure keeps a reference to it.
    Pose pose = PoseFor(Look::Tower, state == "attack" ? "attack" : "idle", t);
    Figure(c, Look::Archer, pal, pose).Draw();
    cairo_restore(cr);
    // The platform edge and parapet are painted again with the same numbers as before, now over
    // the archer's legs. A change to one pair has to be made in the other.
    c.RoundRect(-0.42 + sway, 1.5, 0.84, 0.1, 0.02);
    c.FillOutlined(wood, dark, 0.015);
    c.RoundRect(-0.42 + sway, 1.6, 0.84, 0.2, 0.02);
    c.FillOutlined(pal.main, pal.outline, 0.015);
}

}  // namespace

bool UnitPainter::Knows(std::string_view kind) { return Find(kind) != nullptr; }

// Enemy twins get the same size as their allies, because the lookup ignores the suffix.
UnitPainter::Size UnitPainter::CanvasSize(std::string_view kind) {
    const KindInfo* info = Find(kind);
    if (!info) throw ArtError(fmt::format("no figure for the unit kind \"{}\"", kind));
    return {info->width, info->height};
}

void UnitPainter::Draw(Canvas& canvas, std::string_view kind, std::string_view state, int frame, int frameCount,
                       const Palette& palette) {
    const KindInfo* info = Find(kind);
    if (!info) throw ArtError(fmt::format("no figure for the unit kind \"{}\"", kind));
    // Runs from 0 up to but not including 1, so the frame after the last would equal frame 0. A
    // frame count of zero gives the pose at 0.
    const double t = frameCount > 0 ? static_cast<double>(frame) / frameCount : 0.0;
    cairo_t* cr = canvas.context();
    cairo_save(cr);
    // Field coordinates: origin between the feet on the bottom edge, y up.
    cairo_translate(cr, canvas.width() / 2.0 - info->scale * 0.05, canvas.height() - 2.0);
    // The negative y scale turns the picture upright. For "Sword", on a 240 by 200 canvas at scale
    // 120, the origin is at pixel (114, 198), so a height of 1 ends 78 pixels from the top.
    cairo_scale(cr, info->scale, -info->scale);
    if (info->look == Look::Tower) {
        // DrawTower would treat an unknown state as standing still, so it is refused here. This
        // also rules out "walk" and "mining", which PoseFor accepts for figures.
        if (state != "idle" && state != "moving" && state != "attack") {
            throw ArtError(fmt::format("no motion for the state \"{}\" of {}", state, kind));
        }
        DrawTower(canvas, palette, state, t);
    } else {
        const Pose pose = PoseFor(info->look, state, t);
        Figure(canvas, info->look, palette, pose).Draw();
    }
    cairo_restore(cr);
}

}  // namespace artgen
