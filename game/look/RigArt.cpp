/*
 * Draws a character out of simple shapes for a given look and pose. RigArt::Paint tips over a
 * fallen body, lays the ground shadow and picks one painter by body plan; the painters first turn
 * the pose into a Gait and then draw from back to front, so the order of the calls is the depth
 * order. Coordinates run x forward and y up with the feet at 0, a positive angle swings a hanging
 * arm forward, and every Push needs its Pop. No state is kept between calls, so motion comes from
 * the pose alone.
 */
#include "look/RigArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace game {
namespace {
using eng::Color;
using eng::RigPainter;
using eng::RigPose;
using eng::Vec2;
using SK = eng::ShapeKind;
using Motion = RigPose::Motion;

constexpr float kPi = eng::kPi;
constexpr float kTau = 2.0f * kPi;

// Fast at first, slow at the end: 0 stays 0, 0.5 becomes 0.75 and 1 stays 1. It expects t in 0..1,
// since above 1 the curve turns back down.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
Color Shade(Color c, float k) { return RigPainter::Shade(c, k); }
Color Light(Color c, float k) { return RigPainter::Light(c, k); }

// What every body plan reads off the pose.
struct Gait {
    bool run = false;     // legs (or wings) moving
    float ph = 0;         // radians through the loop
    float att = -1;       // 0..1 through the attack, -1 when not attacking
    float lunge = 0;      // forward push of the attack, 0..1
    bool dead = false;
    bool shut = false;    // eyes closed (blinks, hits, death)
};

// Lunge is half a sine wave over the attack: 0 at the start, 1 at att 0.5 and 0 again at the end,
// so painters can add it to a position without a jump when the attack begins or ends. Outside an
// attack att is -1, which is why they test att >= 0. An attack made on the move keeps run true, so
// the legs go on. A cycle of 0.25 gives ph = pi/2, where sin(ph) peaks.
Gait GaitOf(const RigPose& pose) {
    Gait g;
    g.run = pose.motion == Motion::Run || (pose.motion == Motion::Attack && pose.running);
    g.ph = pose.cycle * kTau;
    g.att = pose.motion == Motion::Attack ? pose.attack : -1.0f;
    g.lunge = g.att >= 0 ? std::sin(kPi * g.att) : 0.0f;
    g.dead = pose.motion == Motion::Dead;
    g.shut = pose.eyesClosed || g.dead;
    return g;
}

// Points of an ellipse arc from angle a0 to a1 (degrees), `steps` segments.
std::vector<Vec2> Arc(Vec2 c, float rx, float ry, float a0, float a1, int steps) {
    std::vector<Vec2> pts;
    // The bound is inclusive, so both ends are present: 0 to 180 degrees in 12 steps gives 13
    // points 15 degrees apart, from the front over the top (i = 6) to the back. steps must be at
    // least 1, because it is the divisor.
    for (int i = 0; i <= steps; ++i) {
        float a = (a0 + (a1 - a0) * static_cast<float>(i) / static_cast<float>(steps)) * kPi / 180.0f;
        pts.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return pts;
}

// A pair of eyes, the front one at x (the other `gap` behind), `size` pixels across.
void EyePair(const RigLook& l, const Gait& g, RigPainter& p, float x, float y, float size, float gap) {
    // The far eye comes first so that the near one overlaps it. A gap of 0, used for heads in
    // profile, puts both in the same place and shows a single eye.
    const float xs[2] = {x - gap, x};
    for (float ex : xs) {
        // Dead is tested before shut because GaitOf sets shut for the dead as well; the other way
        // round the crosses would never appear.
        if (g.dead) {
            p.Bar({ex - size * 0.5f, y - size * 0.5f}, {ex + size * 0.5f, y + size * 0.5f}, 0.7f, Color::Hex(0x1b1b28), false);
            p.Bar({ex - size * 0.5f, y + size * 0.5f}, {ex + size * 0.5f, y - size * 0.5f}, 0.7f, Color::Hex(0x1b1b28), false);
            continue;
        }
        if (g.shut) {
            p.Flat(SK::Rect, ex - size * 0.5f, y - 0.3f, size, 0.7f, Color::Hex(0x1b1b28));
            continue;
        }
        // x and y mark the eye's centre, and the styles offset their shapes by fractions of size:
        // a glow eye of size 2 gets a halo 3.2 wide that starts 1.6 behind the centre.
        switch (l.eyes) {
            case RigEyes::dots:
                p.Flat(SK::Rect, ex - size * 0.3f, y - size * 0.5f, size * 0.6f, size, l.eyeColor);
                p.Flat(SK::Rect, ex, y, size * 0.25f, size * 0.3f, Color(1, 1, 1, 0.8f));
                break;
            case RigEyes::wide:
                p.Flat(SK::Circle, ex - size * 0.6f, y - size * 0.65f, size * 1.2f, size * 1.3f, Color::White());
                p.Flat(SK::Circle, ex - size * 0.2f, y - size * 0.4f, size * 0.65f, size * 0.8f, l.eyeColor);
                break;
            case RigEyes::glow:
                p.Flat(SK::Circle, ex - size * 0.8f, y - size * 0.7f, size * 1.6f, size * 1.4f, l.eyeColor.WithAlpha(0.3f));
                p.Flat(SK::Circle, ex - size * 0.45f, y - size * 0.4f, size * 0.9f, size * 0.8f, l.eyeColor);
                break;
            case RigEyes::slit:
                p.Bar({ex - size * 0.5f, y + size * 0.3f}, {ex + size * 0.5f, y - size * 0.1f}, 0.9f, l.eyeColor, false);
                break;
        }
    }
}

// A round eyeball with its pupil looking forward (frogs, ducks' cousins, beholders' stalks).
void Eyeball(const RigLook& l, const Gait& g, RigPainter& p, float x, float y, float d, Color white = Color::White()) {
    // The ball goes down first and stays under whichever state follows. The closed lid is a
    // body-coloured shape over the upper half: for d = 4 it reaches from y - 0.1 to y + 1.9, while
    // the ball ends at y + 2.
    p.Part(SK::Circle, x - d * 0.5f, y - d * 0.5f, d, d, white);
    if (g.dead) {
        p.Bar({x - d * 0.3f, y - d * 0.3f}, {x + d * 0.3f, y + d * 0.3f}, 0.7f, Color::Hex(0x1b1b28), false);
        p.Bar({x - d * 0.3f, y + d * 0.3f}, {x + d * 0.3f, y - d * 0.3f}, 0.7f, Color::Hex(0x1b1b28), false);
    } else if (g.shut) {
        p.Flat(SK::Circle, x - d * 0.5f, y - 0.1f, d, d * 0.5f, Shade(l.bodyColor, 0.1f));
    } else {
        float pd = d * 0.5f;
        p.Flat(SK::Circle, x - pd * 0.3f, y - pd * 0.5f, pd, pd, l.eyeColor);
        p.Flat(SK::Rect, x + pd * 0.1f, y + pd * 0.05f, pd * 0.3f, pd * 0.3f, Color(1, 1, 1, 0.9f));
    }
}

// ---- humanoid (the player's mage) --------------------------------------------------------

// Where the front arm hangs from, and where its hand is before the arm turns.
constexpr Vec2 kShoulder{2.5f, 12.0f};
constexpr Vec2 kHand{2.5f, 6.0f};

void Humanoid(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    float legSwing = g.run ? 30.0f * std::sin(g.ph) : 0.0f;
    // The absolute value gives two bounces per loop, one for each step, up to 1.2 high. At rest
    // the body breathes 0.5 up and down once per loop.
    float bob = g.run ? std::fabs(std::sin(g.ph)) * 1.2f : 0.5f * std::sin(g.ph);
    float lean = g.run ? -6.0f : 0.0f;
    float lunge = g.lunge * 2.5f;
    // The arms counter the legs. At ph = pi/2 on the run the near leg is 30 degrees forward, the
    // front arm with a weapon is at 25 - 15 = 10, and the back arm is at 25 - 5 = 20.
    float armSwing = g.run ? -25.0f * std::sin(g.ph) : 4.0f * std::sin(g.ph);
    float rest = l.weapon == RigWeapon::none ? 0.0f : 25.0f;
    float frontArm = rest + armSwing * 0.6f;
    // The attack replaces the swing: with a weapon the arm goes from 25 degrees to 70 at the peak
    // and back again.
    if (g.att >= 0) frontArm = rest + 45.0f * g.lunge;

    Color body = l.bodyColor;
    Color back = Shade(body, 0.3f);
    Color legs = Shade(body, 0.45f);

    // The upper body is drawn in two passes with the legs between them. This Push and the one
    // after the legs must keep the same pivot, lean and offset, or the cape and back arm would
    // come apart from the torso.
    p.Push({0, 6}, lean, {lunge, bob});
    if (l.cape) {
        // Moves just the lower back corner of the cape; its shoulder edge stays on the body.
        float flutter = g.run ? 2.0f * std::sin(g.ph * 2) : 0.6f * std::sin(g.ph);
        p.Poly({{-4, 13}, {2, 13}, {-2, 2}, {-8 - flutter, 1.5f}}, l.capeColor);
    }
    p.Push({-2, 12}, -armSwing - 5.0f);
    p.Part(SK::RoundedRect, -3.5f, 6, 3, 7, back);
    p.Pop();
    p.Pop();

    if (!l.robe) {
        // Turns about the hip, opposite to the near leg. Both legs take half of the body's lunge,
        // so they trail the torso in an attack.
        p.Push({-1.5f, 6}, -legSwing, {lunge * 0.5f, 0});
        p.Part(SK::Rect, -3, 0, 3, 6.5f, Shade(legs, 0.2f));
        p.Flat(SK::Rect, -3, 0, 4, 1.5f, Color::Hex(0x2a1e1a));
        p.Pop();
        p.Push({1.5f, 6}, legSwing, {lunge * 0.5f, 0});
        p.Part(SK::Rect, 0, 0, 3, 6.5f, legs);
        p.Flat(SK::Rect, 0, 0, 4, 1.5f, Color::Hex(0x3a2a22));
        p.Pop();
    } else {
        // Under a robe no legs show, so the feet slide apart and together by up to 1.5 each
        // instead of turning about a hip.
        float step = g.run ? 1.5f * std::sin(g.ph) : 0;
        p.Part(SK::RoundedRect, -3 - step, 0, 3.5f, 2, Color::Hex(0x3a2a22));
        p.Part(SK::RoundedRect, 0.5f + step, 0, 3.5f, 2, Color::Hex(0x4a3a2e));
    }

    p.Push({0, 6}, lean, {lunge, bob});
    if (l.robe) {
        p.Poly({{-6, 1}, {7, 1}, {4.5f, 13.5f}, {-4.5f, 13.5f}}, body);
        p.Flat(SK::Rect, -5.6f, 1, 12, 2.2f, Shade(body, 0.25f));
        p.Flat(SK::Rect, -4.2f, 8, 8.6f, 1.6f, l.accentColor);
        p.Flat(SK::Rect, 0.2f, 1.2f, 1.2f, 6.5f, Light(body, 0.25f));
    } else {
        p.ShadedPart(SK::RoundedRect, -5, 5, 10, 8.5f, body);
        p.Flat(SK::Rect, -5, 6.5f, 10, 1.3f, Shade(body, 0.5f));
        p.Flat(SK::Rect, 0.5f, 6.4f, 1.6f, 1.5f, l.accentColor);
    }
    // Head and hat.
    p.ShadedPart(SK::Circle, -5, 12, 11, 10.5f, l.skinColor);
    EyePair(l, g, p, 4.2f, 17.1f, 2.2f, 3.2f);
    if (l.hat == RigHat::wizard) {
        Color hat = Shade(l.bodyColor, 0.2f);
        // Applied to the tip of the hat alone; its lower edge stays on the head.
        float sway = std::sin(g.ph) * 0.8f;
        p.Poly({{-5, 20.5f}, {6.5f, 20.5f}, {2, 27}, {-3.5f + sway, 32}}, hat);
        p.Flat(SK::Rect, -4, 21, 10, 1.4f, l.accentColor);
        p.Part(SK::RoundedRect, -8, 19.5f, 16.5f, 2.2f, Shade(hat, 0.15f));
        p.Flat(SK::Star, 0.2f, 23.2f, 3, 3, Light(l.accentColor, 0.3f));
    }
    // Front arm with the staff, turning about the shoulder.
    p.Push(kShoulder, frontArm);
    p.Part(SK::RoundedRect, kHand.x - 1.5f, kHand.y, 3, 7, body);
    p.Part(SK::Circle, kHand.x - 1.6f, kHand.y - 1, 3.2f, 3, l.skinColor);
    if (l.weapon == RigWeapon::staff) {
        const Vec2 h = kHand;
        // The staff is turned about the hand inside the arm's frame, so taking frontArm away again
        // cancels the arm's turn. At rest 25 - 25 leaves it in line with the body; at the peak of
        // an attack the arm is at 70 and the staff at -110, a net 40 degrees forward.
        float a = g.att >= 0 ? g.att : 0.0f;
        // Held upright whatever the arm does; the attack thrusts its head forward.
        p.Push(h, -frontArm - 40.0f * std::sin(kPi * a));
        p.Bar({h.x + 1, h.y - 6}, {h.x + 1, h.y + 12}, 1.6f, l.weaponColor);
        p.Flat(SK::Rect, h.x + 0.6f, h.y - 5, 0.6f, 16, Light(l.weaponColor, 0.3f));
        // Out of an attack the glow pulses between 0.15 and 0.45 with pose.time, which is why
        // MovesWithTime answers true for a humanoid with a staff. In an attack it follows the
        // lunge up to 1 instead.
        float glow = g.att >= 0 ? g.lunge : 0.3f + 0.15f * std::sin(pose.time * 4.0f);
        p.Flat(SK::Circle, h.x - 3.5f, h.y + 8.5f, 9, 9, Color(0.4f, 0.95f, 1.0f, 0.3f * glow + 0.05f));
        p.Part(SK::Diamond, h.x - 1, h.y + 10.5f, 4, 5, Color::Hex(0x5ef2ff));
        p.Flat(SK::Diamond, h.x - 0.2f, h.y + 12.5f, 1.4f, 2, Color(1, 1, 1, 0.9f));
        p.Pop();
    }
    p.Pop();
    p.Pop();
}

// ---- four-legged beasts: wolf, rat, pig, bear ---------------------------------------------

void Beast(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // The species is inferred from snout and ears, so changing those in a look also changes
    // proportions and gait. Heavy and chubby exclude one another, and rodent needs both round ears
    // and a muzzle, so a round-eared bear with a stubby snout is not drawn as a rat.
    bool heavy = l.snout == RigSnout::stubby;  // bears lumber
    bool chubby = l.snout == RigSnout::flat;   // pigs are round
    bool rodent = l.ears == RigEars::round && l.snout == RigSnout::muzzle;
    float gallop = g.run ? (heavy ? 22.0f : 32.0f) * std::sin(g.ph) : 0.0f;
    float bob = g.run ? std::fabs(std::sin(g.ph)) * 1.0f : 0.4f * std::sin(g.ph);
    float lunge = g.lunge * 4.0f;
    float headTilt = g.att >= 0 ? -25.0f * g.lunge : 0.0f;
    Color c = l.bodyColor, dark = Shade(c, 0.35f);
    float legH = l.legLength;
    // The body and tail are laid out for legs of 7.5 and sink with shorter ones.
    float bodyY = 5.5f;
    float bodyH = chubby ? 10.0f : rodent ? 7.5f : 8.0f;
    float bodyW = chubby ? 17.0f : 16.0f;
    // Indices 0 and 1 are the far back and front legs, 2 and 3 the near ones. The loop relies on
    // this order for the shading, the swing and the moment at which the body is drawn.
    const float legX[4] = {-6, 3, -4, 5};
    for (int i = 0; i < 4; ++i) {
        bool farSide = i < 2;
        // Diagonal legs move together: far back and near front (0 and 3) get -gallop, far front
        // and near back (1 and 2) get +gallop.
        float swing = (i % 2 == 0 ? gallop : -gallop) * (farSide ? -1.0f : 1.0f);
        p.Push({legX[i] + 1.2f, legH}, swing, {lunge * 0.4f, 0});
        p.Part(SK::Rect, legX[i], 0, heavy ? 3.2f : 2.6f, legH, farSide ? dark : Shade(c, 0.12f));
        p.Flat(SK::Rect, legX[i], 0, 3.2f, 1.2f, chubby ? Shade(c, 0.45f) : Color::Hex(0x2d3142));
        p.Pop();
        // Lets the rest of the loop body run once, after the second far leg, so the body lies over
        // legs 0 and 1 and under legs 2 and 3.
        if (i != 1) continue;
        // Body and tail between the far and the near legs.
        p.Push({0, legH + 0.5f}, 0, {lunge, bob - (7.5f - legH)});
        // The frame just pushed is shifted by legH - 7.5: apart from the bob, legs of 5 lower the
        // belly from 5.5 to 3 and legs of 12 raise it to 10. The tail wags twice per loop, and the
        // bushy and thin tails leave wag out of their root points so that they stay attached.
        float wag = std::sin(g.ph * 2.0f) * (g.run ? 2.0f : 0.8f);
        switch (l.tail) {
            case RigTail::bushy:
                p.Poly({{-8, 11}, {-9, 12.5f}, {-14, 16 + wag}, {-12.5f, 13 + wag * 0.5f}}, c);
                break;
            case RigTail::thin:
                p.Bar({-8, 9}, {-13, 10 + wag}, 1.0f, l.accentColor);
                p.Bar({-13, 10 + wag}, {-17, 13 + wag}, 0.9f, l.accentColor);
                break;
            case RigTail::curly:
                p.Flat(SK::Ring, -11.5f, 9.5f + wag * 0.3f, 4, 4, Shade(c, 0.15f));
                break;
            case RigTail::stub:
                p.Part(SK::Circle, -10, 9.5f, 3.5f, 3.5f, c);
                break;
        }
        p.ShadedPart(SK::Capsule, -9, bodyY, bodyW, bodyH, c);
        p.Flat(SK::Capsule, -6, bodyY + 0.1f, bodyW - 5, 2.5f, l.detailColor);
        p.Pop();
    }
    // The head.
    p.Push({6, legH + 4.5f}, headTilt, {lunge, bob});
    // Measured from legH, so the head needs no further shift for short or long legs. hx and hy are
    // the lower back corner of the skull's box, and ears, snout and eyes are placed from them. The
    // head's frame dips the nose by up to 25 degrees in an attack.
    float hx = 3.5f, hy = legH + 1.0f;
    float hs = heavy ? 10.5f : 9.5f;
    // The far ear goes under the skull and the near ear over it, hence two switches on the same
    // value around the skull's drawing.
    switch (l.ears) {
        case RigEars::pointed:
            p.Poly({{hx + 2, hy + 8}, {hx + 3.5f, hy + 12.5f}, {hx + 5, hy + 8}}, dark);
            break;
        case RigEars::round:
            if (rodent)
                p.Part(SK::Circle, hx - 1.0f, hy + 6.0f, 6.5f, 6.5f, dark);
            else
                p.Part(SK::Circle, hx + 0.5f, hy + 6.5f, 5, 5, dark);
            break;
        case RigEars::floppy:
            p.Poly({{hx + 1, hy + 7}, {hx + 4, hy + 9}, {hx + 2, hy + 4}}, dark);
            break;
    }
    p.ShadedPart(SK::Circle, hx, hy, hs, hs * 0.95f, c);
    switch (l.ears) {
        case RigEars::pointed:
            p.Poly({{hx + 5.5f, hy + 8.5f}, {hx + 7, hy + 13}, {hx + 8.5f, hy + 8}}, c);
            break;
        case RigEars::round:
            if (rodent) {
                // Big round ears, pink inside.
                p.Part(SK::Circle, hx + 2.0f, hy + 6.0f, 7.0f, 7.0f, c);
                p.Flat(SK::Circle, hx + 3.3f, hy + 7.3f, 4.4f, 4.4f, l.accentColor);
            } else {
                p.Part(SK::Circle, hx + 4, hy + 6.5f, 5.5f, 5.5f, c);
                p.Flat(SK::Circle, hx + 5.2f, hy + 7.7f, 3, 3, l.accentColor);
            }
            break;
        case RigEars::floppy:
            p.Poly({{hx + 4.5f, hy + 8}, {hx + 8.5f, hy + 9.5f}, {hx + 8, hy + 5}}, Shade(c, 0.1f));
            break;
    }
    // Works as an on/off switch: its size is never used, so the tooth below the muzzle shows at
    // full size for the whole attack.
    float mouthOpen = g.att >= 0 ? 1.2f : 0.0f;
    switch (l.snout) {
        case RigSnout::muzzle:
            if (rodent) {
                // A pointed nose with a pink tip and whiskers.
                p.Poly({{hx + 6.5f, hy + 6.0f}, {hx + 13.5f, hy + 3.0f}, {hx + 6.5f, hy + 1.0f}}, c);
                p.Flat(SK::Circle, hx + 12.3f, hy + 2.4f, 2.0f, 1.8f, l.accentColor);
                p.Bar({hx + 10.5f, hy + 3.2f}, {hx + 14.5f, hy + 4.6f}, 0.4f, Color(1, 1, 1, 0.8f), false);
                p.Bar({hx + 10.5f, hy + 2.6f}, {hx + 14.5f, hy + 1.6f}, 0.4f, Color(1, 1, 1, 0.8f), false);
                // Leaves the case early, or the square muzzle below would be painted over the
                // pointed nose.
                break;
            }
            p.ShadedPart(SK::RoundedRect, hx + 6.5f, hy + 0.5f, 6, 4.2f, l.detailColor);
            p.Flat(SK::Circle, hx + 11.1f, hy + 3.1f, 1.8f, 1.5f, Color::Hex(0x1b1b28));
            if (mouthOpen > 0) p.Flat(SK::Triangle, hx + 7.5f, hy - 0.1f, 1.4f, 1.2f, Color::White());
            break;
        case RigSnout::stubby:
            p.ShadedPart(SK::Circle, hx + 6.5f, hy + 0.5f, 5.5f, 4.5f, l.detailColor);
            p.Flat(SK::Circle, hx + 10.0f, hy + 3.0f, 2.0f, 1.6f, Color::Hex(0x1b1b28));
            break;
        case RigSnout::flat:
            p.Part(SK::RoundedRect, hx + 7.5f, hy + 1.5f, 3.5f, 4.5f, l.accentColor);
            p.Flat(SK::Rect, hx + 9.6f, hy + 2.3f, 0.8f, 1.2f, Shade(l.accentColor, 0.5f));
            p.Flat(SK::Rect, hx + 9.6f, hy + 4.2f, 0.8f, 1.2f, Shade(l.accentColor, 0.5f));
            break;
    }
    EyePair(l, g, p, hx + 6.0f, hy + 5.2f, 1.8f, 0.0f);
    p.Pop();
}

// ---- spiders ---------------------------------------------------------------------------

void Spider(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    float hop = g.lunge * 3.0f;
    Color leg = Light(l.bodyColor, 0.25f);
    Color farLeg = Shade(l.bodyColor, 0.1f);
    const float hipX[4] = {-2, 0, 2, 4};
    // Two feet reach back and two forward, listed from back to front like the hips they belong to.
    const float footX[4] = {-11, -6, 6, 11};
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 4; ++i) {
            // The lift takes the positive half of the sine, so a foot rests on the ground for half
            // of the loop. Neighbouring legs are 1.6 radians apart, about a quarter of a loop, and
            // a near leg steps together with the far leg one index further on.
            float lift = g.run ? std::max(0.0f, std::sin(g.ph + static_cast<float>(i + pass) * 1.6f)) * 2.0f : 0.0f;
            float fx = footX[i] + (pass == 0 ? -1.5f : 0.0f);
            // The foot leaves out hop, so in an attack the body rises while the feet stay down.
            // The knee lies above both ends: for the near front leg at rest, hip (4, 6) and foot
            // (11, 0) give a knee at (8.25, 12).
            Vec2 hip{hipX[i], 6 + hop}, knee{(hipX[i] + fx) * 0.55f, 12 + hop + lift}, foot{fx, lift};
            p.Bar(hip, knee, 1.3f, pass == 0 ? farLeg : leg);
            p.Bar(knee, foot, 1.1f, pass == 0 ? farLeg : leg);
        }
    // Abdomen behind, with its marking; the head in front with fangs and a cluster of eyes.
    p.ShadedPart(SK::Circle, -9, 3 + hop, 12, 10, l.bodyColor);
    p.Flat(SK::Diamond, -5.5f, 5.5f + hop, 4, 5, l.accentColor);
    p.ShadedPart(SK::Circle, 1, 3.5f + hop, 8, 7, Light(l.bodyColor, 0.08f));
    float bite = g.lunge * 1.5f;
    p.Bar({7.5f, 5 + hop}, {9.5f, 2.5f + hop - bite}, 1.1f, Color::Hex(0xe8e0d0));
    // The cluster is drawn here and not by EyePair, so the look's eyes style has no effect, and a
    // dead spider gets the same closed line as a blinking one.
    if (!g.shut) {
        p.Flat(SK::Circle, 5.6f, 7.2f + hop, 1.9f, 1.9f, l.eyeColor);
        p.Flat(SK::Circle, 7.4f, 6.8f + hop, 1.7f, 1.7f, l.eyeColor);
        p.Flat(SK::Circle, 4.8f, 8.9f + hop, 1.1f, 1.1f, l.eyeColor);
        p.Flat(SK::Circle, 6.9f, 8.6f + hop, 1.1f, 1.1f, l.eyeColor);
    } else {
        p.Flat(SK::Rect, 5, 7 + hop, 4, 0.6f, Color::Hex(0x111111));
    }
}

// ---- the fairy familiar -------------------------------------------------------------------

void Fairy(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // Hovering and wing beats read pose.time instead of the cycle, so they go on whatever the
    // motion loop does; MovesWithTime has to name this body for that reason. The offset stays
    // between 1.8 and 4.2.
    float hover = 3.0f + std::sin(pose.time * 3.0f) * 1.2f;
    float flap = std::fabs(std::sin(pose.time * 18.0f));
    // Drawn before the Push, so the shadow stays on the ground while the body rises, sinks and
    // lunges.
    p.Flat(SK::Circle, -4, -1, 8, 2, Color(0, 0, 0, 0.15f));
    p.Push({0, 10}, 0, {g.lunge * 3.0f, hover});
    p.Flat(SK::Circle, -10, 2, 20, 20, l.accentColor.WithAlpha(0.15f));
    Color wing = l.accentColor.WithAlpha(0.75f);
    // The width runs from 4 to 9. Taking it off x keeps the inner edge fixed at -2, so the wings
    // grow backwards from the body instead of sliding through it.
    float ww = 4.0f + 5.0f * flap;
    p.Part(SK::Circle, -2 - ww, 11, ww, 8, wing);
    p.Part(SK::Circle, -2 - ww * 0.8f, 6.5f, ww * 0.8f, 5, wing);
    p.ShadedPart(SK::Capsule, -2.5f, 5, 5, 8, l.bodyColor);
    p.ShadedPart(SK::Circle, -3.5f, 11.5f, 8, 7.5f, l.skinColor);
    p.Flat(SK::Circle, -4, 15.5f, 8.5f, 4, Color::Hex(0xffd54f));
    EyePair(l, g, p, 3.0f, 14.7f, 2.0f, 2.8f);
    p.Pop();
}

// ---- the bat: flies, wings beating -----------------------------------------------------------

void Bat(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // Wings beat twice per loop; hovering rises and falls with them.
    float beat = g.dead ? -0.3f : std::sin(g.ph * 2.0f);
    // Alive, it flies 7.8 to 10.2 above the ground; dead, it drops to 0 with the wings held
    // slightly down and the shadow fully transparent.
    float hover = g.dead ? 0.0f : 9.0f + beat * 1.2f;
    p.Flat(SK::Circle, -5, -1, 10, 2, Color(0, 0, 0, g.dead ? 0.0f : 0.18f));
    // The lunge goes 4 forward and 2 down, a swoop that is back at hover height when the attack
    // ends.
    p.Push({0, 0}, 0, {g.lunge * 4.0f, hover - g.lunge * 2.0f});
    Color wing = l.accentColor;
    Color farWing = Shade(wing, 0.3f);
    float tip = beat * 6.0f;
    // A wing spread from the shoulder to its tip, the trailing edge scalloped between the fingers.
    auto paintWing = [&](float side, Color col) {
        // A side of -1 mirrors x for the far wing. The wing's end takes the full swing of tip,
        // from -6 to 6, the points along the edges take a part of it, and those beside the body
        // take none, so the wing bends while its root holds still.
        float s = side;
        p.Poly({{2 * s, 10.5f},
                {8 * s, 13 + tip * 0.6f},
                {15 * s, 14.5f + tip},
                {13.5f * s, 9 + tip * 0.7f},
                {10.5f * s, 7.5f + tip * 0.4f},
                {8 * s, 5.0f + tip * 0.3f},
                {5 * s, 6.5f},
                {2.5f * s, 4.5f}},
               col);
        p.Bar({2 * s, 10.5f}, {15 * s, 14.5f + tip}, 0.8f, Shade(col, 0.35f), false);
        p.Bar({8 * s, 13 + tip * 0.6f}, {10.5f * s, 7.5f + tip * 0.4f}, 0.6f, Shade(col, 0.35f), false);
    };
    paintWing(-1.0f, farWing);
    // Ears, body, face.
    p.Poly({{-3.5f, 13}, {-3, 18.5f}, {-0.2f, 14}}, l.bodyColor);
    p.Poly({{1, 14}, {4, 18.5f}, {4.5f, 13}}, l.bodyColor);
    p.Flat(SK::Triangle, 2.3f, 14.2f, 1.4f, 2.8f, l.detailColor);
    p.ShadedPart(SK::Circle, -5.5f, 3.0f, 11, 12, l.bodyColor);
    p.Flat(SK::Circle, -3.0f, 4.0f, 6, 5.5f, Light(l.bodyColor, 0.15f));
    EyePair(l, g, p, 3.0f, 10.4f, 2.2f, 3.4f);
    // Little fangs; the mouth gapes in the attack.
    float gape = g.lunge * 1.5f;
    if (gape > 0.1f) p.Flat(SK::Circle, 0.2f, 6.6f - gape * 0.5f, 3, 1 + gape, Color::Hex(0x3a0d14));
    // A negative height turns the triangle over: the fang hangs from y 6.6 down to 5.
    p.Flat(SK::Triangle, 0.3f, 6.6f, 1.0f, -1.6f, Color::White());
    p.Flat(SK::Triangle, 2.1f, 6.6f, 1.0f, -1.6f, Color::White());
    // The far wing went down before the body and face, the near one comes after them, which places
    // the body between the two.
    paintWing(1.0f, wing);
    // Feet tucked under.
    p.Bar({-1.5f, 4}, {-1.5f, 2.5f}, 0.8f, Shade(l.bodyColor, 0.2f));
    p.Bar({1.5f, 4}, {1.5f, 2.5f}, 0.8f, Shade(l.bodyColor, 0.2f));
    p.Pop();
}

// ---- the scorpion -------------------------------------------------------------------------

void Scorpion(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color c = l.bodyColor, dark = Shade(c, 0.35f);
    // Legs: four pairs, scuttling.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 4; ++i) {
            float x = -5.0f + static_cast<float>(i) * 2.6f;
            // The two passes are 3.1 radians apart, almost half a loop, so the far and the near
            // leg of a pair step in turn.
            float lift = g.run ? std::max(0.0f, std::sin(g.ph + static_cast<float>(i) * 1.7f + pass * 3.1f)) * 1.5f : 0;
            float out = pass == 0 ? -1.5f : 1.0f;
            p.Bar({x, 4}, {x + out, 2 + lift}, 1.0f, pass == 0 ? dark : Shade(c, 0.15f));
            p.Bar({x + out, 2 + lift}, {x + out * 1.6f - 0.5f, lift}, 0.9f, pass == 0 ? dark : Shade(c, 0.15f));
        }
    // The tail: segments rising from the back, curling over the body, stinger pointing forward.
    // The attack swings it over and down at the front.
    float strike = g.lunge;
    // Both tables run from root to tip and share their first point, so the tail stays on the body
    // however far it strikes.
    const Vec2 rest[6] = {{-7, 5}, {-10.5f, 8}, {-11.5f, 12.5f}, {-9.5f, 16.5f}, {-5.5f, 18.5f}, {-1.5f, 17.5f}};
    const Vec2 hit[6] = {{-7, 5}, {-9.5f, 9.5f}, {-8, 14.5f}, {-3.5f, 18}, {1.5f, 17.5f}, {5, 14}};
    float sway = std::sin(g.ph) * 0.6f;
    Vec2 seg[6];
    for (int i = 0; i < 6; ++i) {
        // A straight blend of the two poses: at strike 0.5 the tip is halfway between (-1.5, 17.5)
        // and (5, 14), at (1.75, 15.75). The sway added next grows from 0 at the root to its full
        // 0.6 at the tip.
        seg[i] = rest[i] + (hit[i] - rest[i]) * strike;
        seg[i].y += sway * static_cast<float>(i) / 5.0f;
    }
    // The first five points become beads that shrink from 4.2 to 2.4 across; the sixth is left for
    // the stinger.
    for (int i = 0; i < 5; ++i) {
        float w = 4.2f - static_cast<float>(i) * 0.45f;
        p.Part(SK::Circle, seg[i].x - w * 0.5f, seg[i].y - w * 0.5f, w, w, i % 2 ? c : Shade(c, 0.1f));
    }
    // The stinger: a bulb and a hooked point.
    Vec2 s = seg[5];
    p.Part(SK::Circle, s.x - 1.8f, s.y - 1.8f, 3.6f, 3.6f, l.accentColor);
    p.Poly({{s.x + 0.5f, s.y - 0.5f}, {s.x + 3.2f, s.y - 2.8f}, {s.x + 1.2f, s.y + 1.0f}}, Shade(l.accentColor, 0.4f));
    // Body segments.
    p.ShadedPart(SK::Capsule, -8.5f, 2.5f, 15, 5.5f, c);
    for (int i = 0; i < 3; ++i) p.Flat(SK::Rect, -5.5f + 3.0f * static_cast<float>(i), 3.2f, 0.6f, 4.2f, dark);
    // Claws reaching forward; they snap open in the attack.
    float snap = g.att >= 0 ? g.lunge * 20.0f : 0.0f;
    for (int pass = 0; pass < 2; ++pass) {
        float y = pass == 0 ? 6.5f : 5.0f;
        Color cc = pass == 0 ? dark : c;
        p.Bar({5, y - 1}, {9, y + 1.5f}, 1.6f, cc);
        // At the peak the far claw turns up by 20 degrees and the near one down by 10, so the two
        // part in front of the head.
        p.Push({10.5f, y + 2}, snap * (pass == 0 ? 1.0f : -0.5f));
        p.ShadedPart(SK::Circle, 8.5f, y + 0.3f, 5, 3.8f, cc);
        p.Poly({{12.5f, y + 3.5f}, {15.5f, y + 3.8f}, {13, y + 2.2f}}, cc);
        p.Poly({{12.5f, y + 1.0f}, {15.2f, y + 1.5f}, {13, y + 2.1f}}, Shade(cc, 0.15f));
        p.Pop();
    }
    // The body has no frame of its own, so shell and eyes stay still while legs, tail and claws
    // move around them.
    EyePair(l, g, p, 6.0f, 7.2f, 1.3f, 1.8f);
}

// ---- crabs ------------------------------------------------------------------------------

void Crab(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color c = l.bodyColor, dark = Shade(c, 0.35f);
    // The sine runs at double speed and is folded by fabs, which makes four small bounces per
    // loop.
    float bob = g.run ? std::fabs(std::sin(g.ph * 2.0f)) * 0.8f : 0.0f;
    // Three legs a side, bent, stepping in turn.
    for (int side = -1; side <= 1; side += 2)
        for (int i = 0; i < 3; ++i) {
            // 2.1 radians is close to a third of a loop, so the three legs of a side step one
            // after another. The added pi sets the two sides half a loop apart.
            float lift = g.run ? std::max(0.0f, std::sin(g.ph + static_cast<float>(i) * 2.1f + (side > 0 ? kPi : 0))) * 1.5f : 0;
            float hx = static_cast<float>(side) * (3.0f + static_cast<float>(i) * 1.2f);
            float kx = static_cast<float>(side) * (7.0f + static_cast<float>(i) * 1.6f);
            float fx = static_cast<float>(side) * (8.0f + static_cast<float>(i) * 2.2f);
            Color lc = i == 1 ? dark : Shade(c, 0.15f);
            // The legs are drawn outside the body's frame, so bob is added to hip and knee by
            // hand. The foot takes lift alone and stays on the ground when the body bounces.
            p.Bar({hx, 4 + bob}, {kx, 6.5f + lift + bob}, 1.2f, lc);
            p.Bar({kx, 6.5f + lift + bob}, {fx, lift}, 1.0f, lc);
        }
    p.Push({0, 0}, 0, {0, bob});
    // Eyes on stalks.
    p.Bar({-1.5f, 9}, {-2, 13}, 0.9f, dark);
    p.Bar({2, 9}, {2.5f, 13}, 0.9f, dark);
    // Eyes and stalks come before the shell, which then covers the lower ends of the stalks.
    Eyeball(l, g, p, -2, 13.5f, 2.8f);
    Eyeball(l, g, p, 2.5f, 13.5f, 2.8f);
    // The shell: wide and low, lighter on top, with a couple of spots.
    p.Poly(Arc({0, 4}, 8.5f, 6.5f, 0, 180, 12), c);
    p.Flat(SK::Rect, -8, 3, 16, 2, dark);
    p.Flat(SK::Circle, -5, 6.5f, 10, 3, Light(c, 0.2f));
    p.Flat(SK::Circle, -4.5f, 7.5f, 1.6f, 1.6f, l.detailColor);
    p.Flat(SK::Circle, 3, 7.8f, 1.3f, 1.3f, l.detailColor);
    // A little mouth.
    p.Flat(SK::Rect, -1, 5.2f, 2, 0.6f, Shade(c, 0.55f));
    // Two big claws held up; the attack snaps them.
    float snap = g.lunge;
    for (int side = -1; side <= 1; side += 2) {
        float s = static_cast<float>(side);
        Vec2 elbow{s * 9.5f, 8.0f + snap * 2.0f};
        p.Bar({s * 6.5f, 6}, elbow, 1.8f, c);
        // Builds on the raised elbow: at the peak of the attack the elbow goes from 8 to 10 and
        // the claw's centre from 10.5 to 14.
        Vec2 cl{elbow.x + s * 1.0f, elbow.y + 2.5f + snap * 1.5f};
        p.ShadedPart(SK::Circle, cl.x - 3, cl.y - 2.5f, 6, 5.5f, l.accentColor);
        // The notch is 2.4 high at rest and narrows to 0.8 at the peak, so the pincer closes as
        // the claw goes up.
        float open = 0.8f + (1.0f - snap) * 1.6f;
        // The notch between the pincer's two fingers.
        p.Poly({{cl.x - 0.5f * s, cl.y + 1.5f}, {cl.x + 1.5f * s, cl.y + 1.5f + open}, {cl.x + 2.5f * s, cl.y + 1.0f + open * 0.3f}},
               Shade(l.accentColor, 0.45f), false);
    }
    p.Pop();
}

// ---- the tortoise ---------------------------------------------------------------------------

void Tortoise(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color skin = l.skinColor, shell = l.bodyColor;
    // The signs below pair the legs diagonally: far back and near front take -step, far front and
    // near back take +step. The feet only slide; the body does not bob.
    float step = g.run ? std::sin(g.ph) * 1.3f : 0.0f;
    // Stubby legs, far pair first.
    p.Part(SK::RoundedRect, -6 - step, 0, 3.5f, 4.5f, Shade(skin, 0.3f));
    p.Part(SK::RoundedRect, 3 + step, 0, 3.5f, 4.5f, Shade(skin, 0.3f));
    // The head pokes out at the front, further in the attack; a stub of a tail at the back.
    float reach = g.lunge * 2.5f;
    p.Poly({{-8, 4}, {-11, 3}, {-8, 6}}, skin);
    // The neck runs from a fixed point to the moving head, so it stretches by up to 2.5 without
    // leaving a gap. Neck and head come before the shell, which hides where they join the body.
    p.Bar({5, 5}, {8.5f + reach, 6.5f}, 3.2f, skin);
    p.ShadedPart(SK::Circle, 7.5f + reach, 4.5f, 6, 5.5f, skin);
    EyePair(l, g, p, 11.0f + reach, 8.0f, 1.5f, 0.0f);
    p.Flat(SK::Rect, 11 + reach, 6.0f, 2.5f, 0.5f, Shade(skin, 0.5f));
    // The domed shell with its plates and rim.
    p.Poly(Arc({0, 3.5f}, 9.0f, 9.5f, 0, 180, 14), shell);
    Color plate = l.accentColor;
    p.Part(SK::Circle, -3, 7, 6, 4.5f, plate, false);
    p.Part(SK::Circle, -7.5f, 5, 4.5f, 4, plate, false);
    p.Part(SK::Circle, 3.5f, 5, 4.5f, 4, plate, false);
    p.Part(SK::Circle, -2, 11, 4, 1.6f, plate, false);
    p.Flat(SK::Circle, -4, 10.5f, 4, 1.5f, Light(shell, 0.3f));
    p.Part(SK::RoundedRect, -9.5f, 2.8f, 19, 2.0f, l.detailColor);
    // Near legs.
    p.Part(SK::RoundedRect, -5 + step, 0, 3.5f, 4, skin);
    p.Part(SK::RoundedRect, 4 - step, 0, 3.5f, 4, skin);
}

// ---- the frog --------------------------------------------------------------------------------

void Frog(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color c = l.bodyColor;
    // Hops: up and forward through each half loop when moving.
    float jump = g.run ? std::fabs(std::sin(g.ph)) : 0.0f;
    // The folded sine gives two hops per loop, each up to 5 high, with the frog back on the ground
    // whenever sin(ph) crosses 0; an attack adds up to 2. The legs are drawn in the same frame, so
    // they leave the ground with the body.
    float air = jump * 5.0f + g.lunge * 2.0f;
    float stretch = jump;
    p.Push({0, 0}, -12.0f * stretch, {0, air});
    // Back leg: a big folded thigh that kicks out in the air.
    p.Push({-4, 3}, 40.0f * stretch);
    p.ShadedPart(SK::Circle, -8, 0.5f, 8, 6, Shade(c, 0.1f));
    // At full stretch the foot slides 3 further back, on top of the thigh's 40 degree turn about
    // the hip; on landing both go back to the fold.
    p.Part(SK::RoundedRect, -9.5f + stretch * -3.0f, -0.5f, 6, 2, Shade(c, 0.2f));
    p.Pop();
    // Body.
    p.ShadedPart(SK::Circle, -7, 0.5f, 15, 10, c);
    p.Flat(SK::Circle, -2, 1, 9, 4.5f, l.detailColor);
    // Spots.
    p.Flat(SK::Circle, -5, 6, 2.2f, 1.8f, l.accentColor);
    p.Flat(SK::Circle, -1.5f, 8, 1.6f, 1.4f, l.accentColor);
    // Front leg.
    p.Bar({4, 3}, {6, 0.5f}, 1.8f, Shade(c, 0.1f));
    // Wide mouth; it opens for the tongue in the attack.
    if (g.att >= 0) {
        // Mouth and tongue are present for the whole attack: the tongue starts with no length at x
        // = 8, reaches 15 at the peak and draws back.
        p.Flat(SK::Circle, 4, 3.2f, 5, 2.2f * g.lunge + 0.5f, Color::Hex(0x5a1a22));
        p.Bar({8, 4}, {8 + 7 * g.lunge, 4.5f}, 1.2f, Color::Hex(0xf06292), false);
    }
    p.Bar({2.5f, 4.8f}, {8, 5.0f}, 0.6f, Shade(c, 0.55f), false);
    // Big eyes on top of the head.
    Eyeball(l, g, p, 1.5f, 10.5f, 4.0f, Light(c, 0.1f));
    // Like the far eye, this one passes a lightened body colour in place of Eyeball's white, so
    // the eyes look like part of the skin.
    Eyeball(l, g, p, 5.5f, 10.2f, 4.2f, Light(c, 0.2f));
    p.Pop();
}

// ---- the duck ---------------------------------------------------------------------------------

void Duck(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color c = l.bodyColor;
    // Waddles: rocks from side to side while the feet paddle.
    float rock = g.run ? 7.0f * std::sin(g.ph) : 2.0f * std::sin(g.ph);
    float step = g.run ? std::sin(g.ph) * 2.0f : 0.0f;
    Color foot = l.accentColor;
    p.Part(SK::RoundedRect, -2.5f - step, 0, 4, 1.5f, Shade(foot, 0.2f));
    // The leg's top is fixed at (-0.5, 4) and its lower end slides with the foot, which looks like
    // a swing from the hip. Feet and legs are drawn outside the rocking frame, so they stay level
    // while the body tilts.
    p.Bar({-0.5f - step, 1}, {-0.5f, 4}, 0.9f, Shade(foot, 0.2f));
    p.Push({0, 2}, rock, {g.lunge * 2.5f, 0});
    // Tail tuft, body, folded wing.
    p.Poly({{-7, 6}, {-10.5f, 10.5f}, {-6, 9}}, Shade(c, 0.1f));
    p.ShadedPart(SK::Circle, -8, 2.5f, 15, 10, c);
    p.Poly({{-5.5f, 8}, {2, 8.5f}, {1, 5.5f}, {-4, 4.5f}}, Shade(c, 0.12f));
    p.Flat(SK::Rect, -4, 6.2f, 5, 0.6f, Shade(c, 0.25f));
    // Head on a short neck; the bill juts forward and opens in the attack.
    float peck = g.lunge * 20.0f;
    // A negative turn dips the head: at the peak it is 20 degrees down about the neck at (3, 11),
    // on top of the body's rocking.
    p.Push({3, 11}, -peck);
    p.ShadedPart(SK::Circle, 0, 10.5f, 8, 7.5f, l.detailColor);
    float open = g.lunge * 1.5f;
    p.Part(SK::RoundedRect, 6.5f, 12.0f, 5.5f, 2.2f, l.accentColor);
    // The lower bill drops by up to 1.5 while the upper one stays, and that opens the beak.
    p.Part(SK::RoundedRect, 6.5f, 11.2f - open, 5.0f, 1.4f, Shade(l.accentColor, 0.15f));
    EyePair(l, g, p, 5.0f, 15.0f, 1.7f, 0.0f);
    p.Pop();
    p.Pop();
    // Back outside the rocking frame: the near foot lies over the body and slides against the far
    // one.
    p.Part(SK::RoundedRect, 0.5f + step, 0, 4, 1.5f, foot);
    p.Bar({2 + step, 1}, {2, 4}, 0.9f, foot);
}

// ---- golems ----------------------------------------------------------------------------------

void Golem(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color c = l.bodyColor, dark = Shade(c, 0.3f);
    float stomp = g.run ? std::sin(g.ph) : 0.0f;
    float bob = g.run ? std::fabs(stomp) * 0.8f : 0.3f * std::sin(g.ph);
    // The attack raises both fists and brings them down.
    float smash = g.att >= 0 ? (g.att < 0.4f ? EaseOut(g.att / 0.4f) : 1.0f - (g.att - 0.4f) / 0.6f) : 0.0f;
    // Legs: two stubby blocks.
    p.Part(SK::RoundedRect, -5 - stomp * 1.2f, 0, 4.5f, 6 - std::max(0.0f, stomp), dark);
    // The legs take turns at losing height: at stomp 1 the far leg is 5 high and this one 6, at
    // stomp -1 the other way round.
    p.Part(SK::RoundedRect, 1.5f + stomp * 1.2f, 0, 4.5f, 6 - std::max(0.0f, -stomp), Shade(c, 0.15f));
    // The body follows lunge, which peaks at att 0.5, but the arms follow smash, which peaks
    // earlier: att 0.2 gives EaseOut(0.5) = 0.75, 0.4 gives 1, 0.7 gives 0.5 and 1 gives 0.
    p.Push({0, 0}, 0, {g.lunge * 1.5f, bob});
    // Back arm.
    p.Push({-6, 15}, -10.0f * stomp - 140.0f * smash);
    // Hangs from the shoulder at (-6, 15). At full smash this arm is turned 140 degrees and the
    // front one 150, up by way of the back; while walking, stomp swings the two opposite ways.
    p.Part(SK::RoundedRect, -8.5f, 6.5f, 4.5f, 8.5f, dark);
    p.Part(SK::RoundedRect, -9.5f, 3.5f, 6, 5, dark);
    p.Pop();
    // Torso: a great block with cracks and a glowing core.
    p.ShadedPart(SK::RoundedRect, -7, 5, 14, 12, c);
    p.Flat(SK::Rect, -4.5f, 9, 3.5f, 0.6f, dark);
    p.Flat(SK::Rect, 2, 13, 3, 0.6f, dark);
    p.Bar({-1, 6}, {1, 9.5f}, 0.5f, dark, false);
    p.Flat(SK::Diamond, -1.5f, 10, 3.5f, 4, l.eyeColor.WithAlpha(0.85f));
    // Head: a small block sunk between the shoulders.
    p.ShadedPart(SK::RoundedRect, -2.5f, 16.5f, 8, 6, Light(c, 0.05f));
    EyePair(l, g, p, 4.0f, 19.5f, 1.6f, 3.0f);
    // What grows on the shoulders and head.
    switch (l.top) {
        case RigTop::moss:
            p.Part(SK::Circle, -7.5f, 15.5f, 6, 3, l.accentColor);
            p.Part(SK::Circle, -2, 21.5f, 5, 2.2f, l.accentColor);
            p.Part(SK::Circle, 4, 15.5f, 4.5f, 2.5f, l.accentColor);
            break;
        case RigTop::crystals:
            p.Poly({{-7, 16}, {-8.5f, 22}, {-5, 16.5f}}, l.accentColor);
            p.Poly({{-5, 16.5f}, {-4.5f, 24}, {-2.5f, 17}}, Light(l.accentColor, 0.2f));
            p.Poly({{4.5f, 16.5f}, {6.5f, 23}, {7, 16}}, l.accentColor);
            p.Poly({{0.5f, 22}, {1.5f, 26}, {3, 22}}, Light(l.accentColor, 0.3f));
            break;
        // A growth that has no case here, such as sprout, leaves the shoulders bare.
        default:
            break;
    }
    // Front arm with its heavy fist.
    p.Push({5.5f, 15}, 10.0f * stomp - 150.0f * smash);
    p.Part(SK::RoundedRect, 4.5f, 6.5f, 4.5f, 8.5f, c);
    p.ShadedPart(SK::RoundedRect, 3.8f, 2.5f, 6.5f, 5.5f, Light(c, 0.05f));
    p.Pop();
    p.Pop();
}

// ---- stumps ----------------------------------------------------------------------------------

void Stump(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    Color bark = l.bodyColor, dark = Shade(bark, 0.35f);
    float step = g.run ? std::sin(g.ph) : 0.0f;
    float bob = g.run ? std::fabs(step) * 1.0f : 0.0f;
    float lean = g.run ? -4.0f : 0.0f;
    // Roots as legs: three, the middle one shuffling against the others.
    p.Bar({-3, 3}, {-7 - step * 1.5f, 0.5f}, 1.8f, dark);
    p.Bar({3, 3}, {7 + step * 1.5f, 0.5f}, 1.8f, dark);
    p.Bar({0, 3}, {1.5f - step * 1.5f, 0}, 1.6f, Shade(bark, 0.2f));
    // Leans 4 degrees forward on the run and up to 12 more in an attack. The pivot is where the
    // roots meet the trunk, and the roots were drawn before this frame, so they stay on the
    // ground.
    p.Push({0, 3}, lean + g.lunge * -12.0f, {g.lunge * 2.0f, bob});
    // A branch for an arm.
    p.Bar({-4.5f, 10}, {-8.5f, 13.5f + step}, 1.4f, dark);
    p.Bar({-7, 12.5f + step}, {-8, 15.5f + step}, 1.0f, dark);
    // The trunk: bark with grooves, a cut top with its rings.
    p.Part(SK::RoundedRect, -5.5f, 2, 11, 12.5f, bark);
    for (float x : {-3.5f, -0.5f, 2.8f}) p.Flat(SK::Rect, x, 3, 0.7f, 9.5f, dark);
    p.Flat(SK::Rect, 4, 3, 1.2f, 11, Light(bark, 0.12f));
    // Spans y 12.5 to 16.5 across the trunk's end at 14.5, so it reads as a cut face seen from
    // slightly above.
    p.Part(SK::Circle, -5.5f, 12.5f, 11, 4, l.detailColor);
    p.Flat(SK::Ring, -3.5f, 13.2f, 7, 2.6f, Shade(l.detailColor, 0.25f));
    p.Flat(SK::Circle, -1, 14.0f, 2, 1, Shade(l.detailColor, 0.3f));
    // A face cut into the bark: hollow eyes and a grumpy mouth.
    p.Flat(SK::Circle, 0.2f, 8, 2.6f, 2.8f, Color::Hex(0x1b120c));
    p.Flat(SK::Circle, 3.4f, 8, 2.4f, 2.6f, Color::Hex(0x1b120c));
    // The hollow sockets are drawn either way; a blink, a hit or death just leaves out the pupils.
    // EyePair is not used, so the look's eyes style changes nothing.
    if (!g.shut) {
        p.Flat(SK::Circle, 0.9f, 8.8f, 1.2f, 1.2f, l.eyeColor);
        p.Flat(SK::Circle, 4.0f, 8.7f, 1.1f, 1.1f, l.eyeColor);
    }
    float gape = g.lunge * 1.5f;
    p.Flat(SK::RoundedRect, 1, 4.5f - gape * 0.5f, 3.5f, 1.2f + gape, Color::Hex(0x1b120c));
    // What grows on top.
    switch (l.top) {
        case RigTop::sprout:
            p.Bar({0, 15}, {0.5f, 19}, 0.7f, Color::Hex(0x3e7d2a));
            p.Poly({{0.5f, 18.5f}, {4.5f, 21}, {2, 17.5f}}, l.accentColor);
            p.Poly({{0.3f, 18}, {-3.5f, 20}, {-1, 17}}, Shade(l.accentColor, 0.15f));
            break;
        case RigTop::mushrooms:
            p.Bar({-2.5f, 15}, {-2.5f, 17}, 1.0f, Color::Hex(0xe8dcc0));
            p.Part(SK::Circle, -5, 16.5f, 5, 3, l.accentColor);
            p.Flat(SK::Circle, -4, 18, 1.2f, 0.9f, Color(1, 1, 1, 0.85f));
            p.Bar({2.5f, 15}, {2.5f, 16.3f}, 0.8f, Color::Hex(0xe8dcc0));
            p.Part(SK::Circle, 0.8f, 16, 3.5f, 2.2f, l.accentColor);
            break;
        default:
            break;
    }
    p.Pop();
}

// ---- spirits ---------------------------------------------------------------------------------

void Ghost(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // Floats 2.8 to 5.2 above the ground, or at 1 when dead. The hover runs on the cycle and not
    // on pose.time, which keeps this body out of MovesWithTime.
    float hover = g.dead ? 1.0f : 4.0f + std::sin(g.ph) * 1.2f;
    Color c = l.bodyColor.WithAlpha(0.88f);
    p.Flat(SK::Circle, -4, -1, 8, 2, Color(0, 0, 0, 0.14f));
    p.Push({0, 0}, g.run ? -8.0f : 0.0f, {g.lunge * 3.5f, hover});
    // A soft glow around it.
    p.Flat(SK::Circle, -9, 1, 18, 19, l.accentColor.WithAlpha(0.16f));
    // The sheet: a round head flowing back into a wavy tail that trails the way it came.
    float w = std::sin(g.ph * 2.0f) * 1.2f;
    // The arc goes from the front edge over the head to the back, and the points added next carry
    // on from there along the hem to the front. Keep that order, or the outline would cross
    // itself. The hem points take w with differing signs and sizes, which makes the waves.
    std::vector<Vec2> sheet = Arc({0, 11}, 6.0f, 6.5f, -10, 190, 12);
    sheet.push_back({-6.5f, 7});
    sheet.push_back({-9.0f, 3.5f + w});
    sheet.push_back({-6.0f, 4.5f - w * 0.5f});
    sheet.push_back({-4.5f, 1.5f + w});
    sheet.push_back({-1.5f, 3.5f});
    sheet.push_back({1.0f, 1.5f - w});
    sheet.push_back({3.5f, 4.0f});
    sheet.push_back({5.8f, 8.0f});
    // A wisp curling up from the crown, swept back by the flight.
    p.Poly({{-2.5f, 16.5f}, {-4.5f, 20.5f + w * 0.5f}, {-6.5f, 21.0f}, {-3.5f, 22.5f + w * 0.5f}, {0.5f, 17.0f}}, c);
    p.Poly(sheet, c);
    p.Flat(SK::Circle, -3.5f, 12, 5, 4, Light(l.bodyColor, 0.35f).WithAlpha(0.7f));
    // A stubby arm reaching forward.
    p.Part(SK::Capsule, 3, 7 + g.lunge * 2.0f, 5, 2.5f, c);
    // Big dark eyes with a glint, a round open mouth.
    for (float ex : {0.5f, 3.8f}) {
        // Blinks and death share this line: the eyes are drawn here and not by EyePair, so a dead
        // spirit shows no crosses.
        if (g.shut) {
            p.Flat(SK::Rect, ex - 0.5f, 13, 2.4f, 0.7f, l.eyeColor);
        } else {
            p.Flat(SK::Circle, ex - 0.5f, 12, 2.4f, 3.2f, l.eyeColor);
            p.Flat(SK::Circle, ex, 13.8f, 0.9f, 0.9f, Color(1, 1, 1, 0.9f));
        }
    }
    // The mouth is 1.4 high at rest and 2.6 at the peak of the attack.
    float o = 1.4f + g.lunge * 1.2f;
    p.Flat(SK::Circle, 2.3f, 9.4f - o * 0.3f, 1.6f, o, l.eyeColor);
    p.Pop();
}

// ---- slimes ----------------------------------------------------------------------------------

void Slime(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // Squash and stretch: hops when moving, breathes when still.
    float s = std::sin(g.ph);
    // The positive half of the sine is the hop; the negative half is spent on the ground.
    float hop = g.run ? std::max(0.0f, s) * 3.5f : 0.0f;
    // On the run the jelly flattens on the ground and stretches in the air. At s = -1 squash is
    // 0.22, which makes w 10.37 and h 8.58; at s = 1 it is -0.1, which makes w 7.65 and h 12.1.
    // Standing still it varies by just 0.05 either way.
    float squash = g.run ? (s < 0 ? -s * 0.22f : -s * 0.1f) : s * 0.05f;
    squash += g.lunge * 0.2f;
    // What the width gains the height loses in the same proportion, so the slime seems to keep its
    // bulk. With the attack's share squash reaches at most 0.42, which leaves h at 6.38.
    float w = 8.5f * (1.0f + squash), h = 11.0f * (1.0f - squash);
    if (g.dead) h *= 0.8f;
    Color c = l.bodyColor;
    p.Push({0, 0}, 0, {g.lunge * 3.0f, hop});
    std::vector<Vec2> dome = Arc({0, 2.5f}, w, h, 0, 180, 14);
    // The arc ends at the back, so the back corner of the base comes first and the front one
    // second; swapped, the outline would cross itself.
    dome.push_back({-w - 0.5f, 0.5f});
    dome.push_back({w + 0.5f, 0.5f});
    p.Poly(dome, c);
    // The jelly's lighter core, a bubble or two and the shine.
    p.Flat(SK::Circle, -w * 0.65f, 1.5f, w * 1.3f, h * 0.75f, Light(c, 0.18f).WithAlpha(0.8f));
    // The details inside take their x from fractions of w, and the shine and face take their
    // height from h, so they follow the squash and stay within the outline.
    p.Flat(SK::Circle, -w * 0.4f, 4.0f, 1.6f, 1.6f, l.detailColor.WithAlpha(0.7f));
    p.Flat(SK::Circle, w * 0.1f, 2.5f, 1.1f, 1.1f, l.detailColor.WithAlpha(0.6f));
    p.Flat(SK::Circle, -w * 0.6f, 2.5f + h * 0.62f, w * 0.45f, h * 0.22f, Color(1, 1, 1, 0.75f));
    // Face.
    float fy = 2.5f + h * 0.42f;
    EyePair(l, g, p, w * 0.55f, fy, 2.2f, 3.4f);
    float gape = 0.6f + g.lunge * 1.6f;
    p.Flat(SK::Circle, w * 0.35f - 0.8f, fy - 3.0f, 2.6f, gape, Shade(c, 0.6f));
    p.Pop();
}

void Cube(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    float s = std::sin(g.ph);
    // Shear slides the top edge sideways while the bottom stays put. The contents, the glints and
    // the face add a share of it, from 0.5 to 0.9, so they lean along with the block.
    float shear = g.run ? s * 1.5f : s * 0.4f;
    float hop = g.run ? std::max(0.0f, s) * 2.0f : 0.0f;
    float sq = g.lunge * 1.5f;
    Color c = l.bodyColor.WithAlpha(0.82f);
    // The front face spans x0 to x1 and y0 to y1. The back is offset by d to the front and by 0.7
    // of d, or 2.45, upwards, which gives the top and side faces their slant. In an attack sq
    // lowers the top from 14 to 12.5.
    const float x0 = -7.5f, x1 = 6.5f, y0 = 0.5f, y1 = 14.0f - sq, d = 3.5f;
    p.Push({0, 0}, 0, {g.lunge * 3.0f, hop});
    // What it has swallowed, floating inside: a bone and a coin.
    p.Bar({-4 + shear * 0.5f, 5}, {0 + shear * 0.5f, 8}, 1.3f, l.detailColor, false);
    // The contents have to come before the faces: these are translucent and tint what is already
    // painted, so anything drawn later would seem to lie outside the block.
    p.Flat(SK::Circle, -5 + shear * 0.5f, 4, 2.2f, 2.2f, l.detailColor);
    p.Flat(SK::Circle, -0.8f + shear * 0.5f, 7.2f, 2.2f, 2.2f, l.detailColor);
    p.Flat(SK::Circle, 2 + shear * 0.7f, 3, 2.4f, 2.4f, Color::Hex(0xf5c542));
    // Top and side faces, then the front face over what is inside, see-through.
    p.Poly({{x0 + shear, y1}, {x1 + shear, y1}, {x1 + d + shear, y1 + d * 0.7f}, {x0 + d + shear, y1 + d * 0.7f}},
           Light(l.bodyColor, 0.3f).WithAlpha(0.85f));
    p.Poly({{x1, y0}, {x1 + d, y0 + d * 0.7f}, {x1 + d + shear, y1 + d * 0.7f}, {x1 + shear, y1}},
           Shade(l.bodyColor, 0.2f).WithAlpha(0.85f));
    p.Poly({{x0, y0}, {x1, y0}, {x1 + shear, y1}, {x0 + shear, y1}}, c);
    p.Flat(SK::Rect, x0 + 1 + shear * 0.9f, y1 - 2.5f, 3.0f, 1.2f, Color(1, 1, 1, 0.7f));
    p.Flat(SK::Rect, x0 + 1 + shear * 0.8f, y1 - 4.5f, 1.2f, 1.4f, Color(1, 1, 1, 0.5f));
    // Face on the front.
    EyePair(l, g, p, 3.5f + shear * 0.6f, 9.5f, 2.2f, 3.6f);
    p.Flat(SK::RoundedRect, 0.5f + shear * 0.5f, 5.5f - g.lunge, 3.5f, 1.0f + g.lunge * 1.5f,
           Shade(l.bodyColor, 0.55f));
    p.Pop();
}

// ---- the beholder and its eyelings --------------------------------------------------------------

void Eye(const RigLook& l, const RigPose& pose, RigPainter& p) {
    Gait g = GaitOf(pose);
    // Hover and stalks follow pose.time, so they move even while the cycle stands still, and
    // MovesWithTime answers true for this body. It floats between 3 and 5, or at 0.5 when dead.
    float hover = g.dead ? 0.5f : 4.0f + std::sin(pose.time * 2.5f) * 1.0f;
    Color c = l.bodyColor;
    // One flag separates two creatures: with stalks the body also gets a toothed grin, without
    // them it is a plain floating eye.
    bool stalks = l.top == RigTop::stalks;
    p.Flat(SK::Circle, -6, -1, 12, 2.4f, Color(0, 0, 0, 0.18f));
    p.Push({0, 0}, 0, {g.lunge * 3.0f, hover});
    const float cy = 9.5f, r = 8.5f;
    // Eye stalks: writhing, each ending in a small eye.
    if (stalks) {
        const float base[5] = {-5.5f, -2.5f, 0.5f, 3.5f, 6.0f};
        for (int i = 0; i < 5; ++i) {
            // Neighbouring stalks are 1.3 radians apart, so they writhe out of step. The root
            // stays fixed while the middle sways by 1.2 and the end by 1.8, and the body, drawn
            // afterwards, overlaps the roots.
            float a = pose.time * 2.0f + static_cast<float>(i) * 1.3f;
            float bx = base[i], by = cy + r * 0.75f;
            Vec2 mid{bx * 1.3f + std::sin(a) * 1.2f, by + 4.0f};
            Vec2 end{bx * 1.6f + std::sin(a + 0.8f) * 1.8f, by + 7.5f + std::cos(a) * 0.8f};
            p.Bar({bx, by}, mid, 1.2f, Shade(c, 0.15f));
            p.Bar(mid, end, 1.0f, Shade(c, 0.15f));
            // Gets the same Gait as the great eye, so the small eyes close or turn to crosses
            // together with it.
            Eyeball(l, g, p, end.x, end.y, 2.6f);
        }
    }
    // The body with its spots.
    p.ShadedPart(SK::Circle, -r, cy - r, 2 * r, 2 * r, c);
    p.Flat(SK::Circle, -6, cy + 2, 2.2f, 2, Shade(c, 0.2f));
    p.Flat(SK::Circle, -6.5f, cy - 3.5f, 1.8f, 1.6f, Shade(c, 0.2f));
    // The great eye, looking forward.
    float ex = 2.0f, ey = cy + 1.0f, er = 4.6f;
    // The great eye has three states of its own, again with dead tested before shut. Its iris
    // takes accentColor; eyeColor is left for the pupils on the stalks.
    p.Part(SK::Circle, ex - er, ey - er * 0.85f, 2 * er, 1.7f * er, Color::White());
    if (g.dead) {
        p.Bar({ex - 2.5f, ey - 2.5f}, {ex + 2.5f, ey + 2.5f}, 1.0f, Color::Hex(0x1b1b28), false);
        p.Bar({ex - 2.5f, ey + 2.5f}, {ex + 2.5f, ey - 2.5f}, 1.0f, Color::Hex(0x1b1b28), false);
    } else if (g.shut) {
        p.Flat(SK::Circle, ex - er, ey - er * 0.85f, 2 * er, 1.7f * er, Shade(c, 0.1f));
        p.Flat(SK::Rect, ex - er + 0.5f, ey - 0.3f, 2 * er - 1, 0.7f, Shade(c, 0.5f));
    } else {
        p.Flat(SK::Circle, ex - 0.8f, ey - 2.6f, 5.2f, 5.2f, l.accentColor);
        p.Flat(SK::Circle, ex + 0.6f, ey - 1.3f, 2.6f, 2.6f, Color::Hex(0x120b16));
        p.Flat(SK::Rect, ex + 2.3f, ey + 0.6f, 1.0f, 1.0f, Color(1, 1, 1, 0.9f));
        // A heavy brow over it.
        p.Flat(SK::Rect, ex - er, ey + er * 0.7f, 2 * er, 1.0f, Shade(c, 0.35f));
    }
    // A grin of teeth below; it gapes in the attack.
    if (stalks) {
        // The mouth grows from 2.5 to 4.5 high at the peak, while the teeth keep their place.
        float gape = 1.5f + g.lunge * 2.0f;
        p.Flat(SK::Circle, ex - 3.5f, cy - 6.5f - gape * 0.3f, 7.5f, gape + 1.0f, Color::Hex(0x3a0d1e));
        for (int i = 0; i < 4; ++i)
            p.Flat(SK::Triangle, ex - 2.8f + static_cast<float>(i) * 1.6f, cy - 5.3f, 1.2f, -1.3f, Color::White());
    }
    p.Pop();
}

// The bodies listed here draw their own shadow, outside their hover frame. Keep the two in step: a
// listed body that draws none has no shadow, and one that draws its own but is not listed gets
// two.
bool Floats(RigBody b) {
    return b == RigBody::fairy || b == RigBody::bat || b == RigBody::ghost || b == RigBody::eye;
}

}  // namespace

void RigArt::Paint(const RigLook& look, const RigPose& pose, RigPainter& p) {
    // Falling over turns the whole body backwards about the feet.
    float fall = pose.motion == Motion::Dead ? EaseOut(eng::Mathf::Clamp01(pose.fall)) : 0.0f;
    // Stays false for a dead body whose fall has not begun, so it still stands and keeps its
    // shadow. At pose.fall 0.5 the eased value is 0.75 and the body is tipped by 67.5 degrees; at
    // 1 it lies flat.
    bool lies = fall > 0;
    if (lies) p.Push({0, 0}, 90.0f * fall, {0, 0});
    // Shadow on the ground (stays flat, under everything); floating bodies cast their own.
    if (!lies && !Floats(look.body)) p.Flat(SK::Circle, -8, -1.2f, 16, 2.6f, Color(0, 0, 0, 0.22f));
    // There is no default case: a body without one would show no figure at all. A new body plan
    // needs a case here, and an entry in Floats or MovesWithTime where those apply.
    switch (look.body) {
        case RigBody::humanoid: Humanoid(look, pose, p); break;
        case RigBody::spider: Spider(look, pose, p); break;
        case RigBody::beast: Beast(look, pose, p); break;
        case RigBody::fairy: Fairy(look, pose, p); break;
        case RigBody::bat: Bat(look, pose, p); break;
        case RigBody::scorpion: Scorpion(look, pose, p); break;
        case RigBody::crab: Crab(look, pose, p); break;
        case RigBody::tortoise: Tortoise(look, pose, p); break;
        case RigBody::frog: Frog(look, pose, p); break;
        case RigBody::duck: Duck(look, pose, p); break;
        case RigBody::golem: Golem(look, pose, p); break;
        case RigBody::stump: Stump(look, pose, p); break;
        case RigBody::ghost: Ghost(look, pose, p); break;
        case RigBody::slime: Slime(look, pose, p); break;
        case RigBody::cube: Cube(look, pose, p); break;
        case RigBody::eye: Eye(look, pose, p); break;
    }
    // Tied to the same flag as the Push above, so the painter gets its transform back unchanged.
    if (lies) p.Pop();
}

// True for exactly the looks whose painters read pose.time: the fairy's hover and wings, the eye's
// hover and stalks, and the glow of a humanoid's staff. The other painters move through the cycle,
// the attack and the fall alone. A painter that starts to read pose.time must be added here, or
// this answer no longer matches what is drawn.
bool RigArt::MovesWithTime(const RigLook& l) {
    switch (l.body) {
        case RigBody::fairy:
        case RigBody::eye:
            return true;
        case RigBody::humanoid:
            return l.weapon == RigWeapon::staff;
        default:
            return false;
    }
}

}  // namespace game
