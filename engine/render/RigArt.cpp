/*
 * Paints one character pose as layered shapes in rig pixels, with y pointing up from the feet.
 * Paint tips a falling body over, lays the common shadow and picks one body painter. Humanoid then
 * goes through Head to Eyes and Hat, and calls HeldWeapon inside the turned arm; Crystal, Beast
 * and Fairy call Eyes directly. Later shapes cover earlier ones, so the order of calls is the
 * depth order. Nothing is kept between calls but the painter's stack of transforms, so a Push must
 * be matched by a Pop before its method returns.
 */
#include "engine/render/RigArt.h"

#include <cmath>
#include <iterator>

namespace eng {
namespace {
// One full turn: a cycle of 0..1 times this gives a sine the same value at both ends, so the loop
// has no seam.
constexpr float kTau = 2.0f * kPi;
using SK = ShapeKind;

// Fast start, slow finish: 0.5 gives 0.75. It expects 0..1; past 1 the curve turns back down, so 2
// would give 0 again.
float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }

// Front arm angle through an attack (0: hanging down, positive: swung forward and up): raised
// overhead, chopped down through the front, settled back to rest.
float SwingAngle(float a, float rest) {
    // The three spans meet at 150 and at 0 degrees, so the arm never jumps. With a rest of 25, a =
    // 0.125 is halfway up the raise: 25 + 125 * 0.75 = 118.75. At a = 0.4 the chop is at 150 -
    // 112.5 = 37.5.
    if (a < 0.25f) return Mathf::LerpUnclamped(rest, 150, EaseOut(a / 0.25f));
    if (a < 0.55f) return Mathf::LerpUnclamped(150, 0, EaseOut((a - 0.25f) / 0.3f));
    return Mathf::LerpUnclamped(0, rest, (a - 0.55f) / 0.45f);
}

// Where the front arm hangs from, and where its hand is before the arm turns.
constexpr Vec2 kShoulder{2.5f, 12.0f};
constexpr Vec2 kHand{2.5f, 6.0f};

// A dome of 11 points (helmets, caps).
struct Dome {
    static constexpr int kSteps = 10;
    // Ten steps need eleven points, as both ends of the arc are included.
    Vec2 pts[kSteps + 1];
};
// Runs from the right end over the top to the left end. For the helmet, centre (0.5, 19.2) with
// radii 6.8 and 5.6, that is x = 7.3, then the top at y = 24.8, then x = -6.3.
Dome Semicircle(Vec2 c, float rx, float ry) {
    Dome d;
    for (int i = 0; i <= Dome::kSteps; ++i) {
        float a = kPi * static_cast<float>(i) / static_cast<float>(Dome::kSteps);
        d.pts[i] = {c.x + rx * std::cos(a), c.y + ry * std::sin(a)};
    }
    return d;
}
}  // namespace

void RigArt::Paint(const RigLook& look, const RigPose& pose, RigPainter& p) {
    // Falling over turns the whole body backwards about the feet.
    float fall = pose.motion == RigPose::Motion::Dead ? EaseOut(Mathf::Clamp01(pose.fall)) : 0.0f;
    // Decides both the Push here and the Pop at the end, so the two stay paired. A dead pose with
    // fall still at 0 stands upright and keeps its shadow.
    bool lies = fall > 0;
    if (lies) p.Push({0, 0}, 90.0f * fall, {0, 0});
    // Shadow on the ground (stays flat, under everything).
    if (!lies && look.body != RigBody::Floating && look.body != RigBody::Crystal)
        p.Flat(SK::Circle, -7, -1.2f, 14, 2.6f, Color(0, 0, 0, 0.22f));
    // Crystal and Fairy lay their own smaller shadows, which is why the common one above leaves
    // those two bodies out.
    switch (look.body) {
        case RigBody::Humanoid: Humanoid(look, pose, p); break;
        case RigBody::Spider: Spider(look, pose, p); break;
        case RigBody::Crystal: Crystal(look, pose, p); break;
        case RigBody::Beast: Beast(look, pose, p); break;
        case RigBody::Floating: Fairy(look, pose, p); break;
    }
    if (lies) p.Pop();
}

// Must agree with the painters that read pose.time: Crystal, Beast, Fairy, the halo in Hat and the
// staff's glow in HeldWeapon. Spider and the other humanoid parts move by cycle or attack alone. A
// new use of pose.time needs its look added here.
bool RigArt::MovesWithTime(const RigLook& l) {
    if (l.body == RigBody::Crystal || l.body == RigBody::Beast || l.body == RigBody::Floating) return true;
    return l.body == RigBody::Humanoid && (l.hat == RigHat::Halo || l.weapon == RigWeapon::Staff);
}

void RigArt::Humanoid(const RigLook& l, const RigPose& pose, RigPainter& p) {
    bool run = pose.motion == RigPose::Motion::Run || (pose.motion == RigPose::Motion::Attack && pose.running);
    float ph = pose.cycle * kTau;
    float legSwing = run ? 30.0f * std::sin(ph) : 0.0f;
    // The absolute value gives two bounces per run cycle, one for each step; idling is a single
    // slow rise and fall of half a pixel.
    float bob = run ? std::fabs(std::sin(ph)) * 1.2f : 0.5f * std::sin(ph);
    float lean = run ? -6.0f : 0.0f;
    // -1 marks "not attacking", because 0 is already a valid first moment of an attack.
    float att = pose.motion == RigPose::Motion::Attack ? pose.attack : -1.0f;
    // A half sine is 0 at both ends of the attack and largest in the middle, so the body moves
    // forward 2.5 pixels and returns without a jump. The other attack movements use the same
    // shape.
    float lunge = att >= 0 ? std::sin(kPi * att) * 2.5f : 0.0f;
    // Opposite in sign to legSwing, so the front arm goes back while the front leg goes forward.
    float armSwing = run ? -25.0f * std::sin(ph) : 4.0f * std::sin(ph);
    bool slashes = l.weapon == RigWeapon::Sword || l.weapon == RigWeapon::Dagger || l.weapon == RigWeapon::None;
    float rest = l.weapon == RigWeapon::None ? 0.0f : 25.0f;
    float frontArm = rest + armSwing * 0.6f;
    if (att >= 0) frontArm = slashes ? SwingAngle(att, rest) : rest + 45.0f * std::sin(kPi * att);
    // Comes last so that it overrides both the swing and the attack angle: a long gun keeps the
    // arm straight forward.
    if (l.weapon == RigWeapon::LongGun) frontArm = 90.0f;
    bool robe = l.kind == RigKind::PlayerMage || l.kind == RigKind::Supporter;

    Color body = l.bodyColor;
    Color back = RigPainter::Shade(body, 0.3f);
    Color legs = l.armour ? RigPainter::Shade(l.accentColor, 0.2f) : RigPainter::Shade(body, 0.45f);

    // Turns the upper body about the hips. The same transform is pushed again after the legs,
    // because the cape and back arm belong behind the legs and the torso in front of them. Change
    // both together or the body comes apart.
    p.Push({0, 6}, lean, {lunge, bob});
    // Cape behind everything, fluttering with the run.
    if (l.cape) {
        float flutter = run ? 2.0f * std::sin(ph * 2) : 0.6f * std::sin(ph);
        Color capeC = l.kind == RigKind::PlayerMage ? Color::Hex(0x2b2a6e) : Color::Hex(0x7a1c2b);
        p.Poly({{-4, 13}, {2, 13}, {-2, 2}, {-8 - flutter, 1.5f}}, capeC);
    }
    // Back arm.
    p.Push({-2, 12}, -armSwing - 5.0f);
    p.Part(SK::RoundedRect, -3.5f, 6, 3, 7, back);
    p.Pop();
    p.Pop();

    // Legs turn about the hips; the body's bob does not move the feet.
    if (!robe) {
        // The legs take half the lunge, so the feet trail the body: 1.25 pixels against 2.5 in
        // mid-attack. The back leg is painted first and swings against the front one.
        p.Push({-1.5f, 6}, -legSwing, {lunge * 0.5f, 0});
        p.Part(SK::Rect, -3, 0, 3, 6.5f, RigPainter::Shade(legs, 0.2f));
        p.Flat(SK::Rect, -3, 0, 4, 1.5f, Color::Hex(0x2a1e1a));
        p.Pop();
        p.Push({1.5f, 6}, legSwing, {lunge * 0.5f, 0});
        p.Part(SK::Rect, 0, 0, 3, 6.5f, legs);
        p.Flat(SK::Rect, 0, 0, 4, 1.5f, Color::Hex(0x3a2a22));
        p.Pop();
    } else {
        // A robe hides the legs, so only the feet show, sliding apart and together instead of
        // turning.
        float step = run ? 1.5f * std::sin(ph) : 0;
        p.Part(SK::RoundedRect, -3 - step, 0, 3.5f, 2, Color::Hex(0x3a2a22));
        p.Part(SK::RoundedRect, 0.5f + step, 0, 3.5f, 2, Color::Hex(0x4a3a2e));
    }

    p.Push({0, 6}, lean, {lunge, bob});
    // Torso.
    if (robe) {
        p.Poly({{-6, 1}, {7, 1}, {4.5f, 13.5f}, {-4.5f, 13.5f}}, body);
        p.Flat(SK::Rect, -5.6f, 1, 12, 2.2f, RigPainter::Shade(body, 0.25f));
        p.Flat(SK::Rect, -4.2f, 8, 8.6f, 1.6f, l.accentColor);
        p.Flat(SK::Rect, 0.2f, 1.2f, 1.2f, 6.5f, RigPainter::Light(body, 0.25f));
    } else {
        p.ShadedPart(SK::RoundedRect, -5, 5, 10, 8.5f, body);
        p.Flat(SK::Rect, -5, 6.5f, 10, 1.3f, RigPainter::Shade(body, 0.5f));
        p.Flat(SK::Rect, 0.5f, 6.4f, 1.6f, 1.5f, l.accentColor);
    }
    if (l.armour) {
        p.ShadedPart(SK::RoundedRect, -4, 7.5f, 8.5f, 5.5f, l.accentColor);
        p.Flat(SK::Rect, -0.2f, 8, 1, 4.5f, RigPainter::Light(l.accentColor, 0.4f));
        p.ShadedPart(SK::Circle, -7, 10.5f, 5, 4.5f, l.accentColor);
    }
    // The bob is 0 because the transform pushed above already carries it; passing it again would
    // lift the head twice.
    Head(l, pose, p, 0);
    // Front arm with the weapon, turning about the shoulder.
    p.Push(kShoulder, frontArm);
    bool inFront = l.weapon == RigWeapon::Shield || l.weapon == RigWeapon::Staff || l.weapon == RigWeapon::Wand;
    // Blades and the long gun go under the arm, so the fist covers the grip. Shield, staff and
    // wand are painted after the hand and cover it.
    if (!inFront) HeldWeapon(l, pose, p, frontArm);
    p.Part(SK::RoundedRect, kHand.x - 1.5f, kHand.y, 3, 7, body);
    p.Part(SK::Circle, kHand.x - 1.6f, kHand.y - 1, 3.2f, 3, l.skinColor);
    if (inFront) HeldWeapon(l, pose, p, frontArm);
    p.Pop();
    p.Pop();
}

void RigArt::Head(const RigLook& l, const RigPose& pose, RigPainter& p, float bob) {
    p.Push({0, 12}, 0, {0, bob});
    switch (l.head) {
        case RigHead::Round:
            p.ShadedPart(SK::Circle, -5, 12, 11, 10.5f, l.skinColor);
            Eyes(l, pose, p, 1.0f, 16.0f);
            break;
        case RigHead::Square:
            p.ShadedPart(SK::RoundedRect, -5, 12, 11, 9.5f, l.skinColor);
            p.Flat(SK::Rect, 1, 13, 5, 1.2f, RigPainter::Shade(l.skinColor, 0.4f));
            Eyes(l, pose, p, 1.0f, 16.0f);
            break;
        case RigHead::Hood: {
            Color hood = RigPainter::Shade(l.bodyColor, 0.1f);
            p.Poly({{-6, 12}, {6.5f, 12}, {6, 19}, {1, 23}, {-5, 22.5f}, {-8.5f, 24.5f}, {-6.5f, 18}}, hood);
            p.Flat(SK::Circle, -0.5f, 13, 7.5f, 7, Color::Hex(0x0b0d12));
            p.Flat(SK::Rect, -4, 12, 2, 8, RigPainter::Light(hood, 0.12f));
            Eyes(l, pose, p, 1.5f, 15.5f);
            break;
        }
        case RigHead::Crystal:
        case RigHead::None:
            break;
    }
    // Painted after the face so that brims and bands overlap the forehead. It also runs for the
    // head kinds that paint nothing.
    Hat(l, pose, p);
    p.Pop();
}

// Takes the lower left corner of the rear eye; the front one sits 3.2 pixels further on. The order
// of the checks matters: death crosses replace any style, then a visor handles its own blink, then
// closed lids, and only then the open styles.
void RigArt::Eyes(const RigLook& l, const RigPose& pose, RigPainter& p, float x, float y) {
    bool dead = pose.motion == RigPose::Motion::Dead;
    Color ec = l.eyeColor;
    float xs[2] = {x, x + 3.2f};
    if (dead) {
        for (float ex : xs) {
            p.Bar({ex - 0.8f, y}, {ex + 1.2f, y + 2}, 0.7f, Color::Hex(0x1b1b28), false);
            p.Bar({ex - 0.8f, y + 2}, {ex + 1.2f, y}, 0.7f, Color::Hex(0x1b1b28), false);
        }
        return;
    }
    if (l.eyes == RigEyes::Visor) {
        p.Part(SK::RoundedRect, x - 2.5f, y - 0.3f, 8.5f, 2.8f, Color::Hex(0x1c1f26));
        // A visor has no lids, so a blink shifts the light back by one pixel instead.
        p.Flat(SK::Rect, x + (pose.eyesClosed ? 2.0f : 3.0f), y + 0.5f, 2.6f, 1.2f, ec);
        return;
    }
    if (pose.eyesClosed) {
        for (float ex : xs) p.Flat(SK::Rect, ex - 0.3f, y + 0.4f, 2.0f, 0.7f, Color::Hex(0x1b1b28));
        return;
    }
    for (float ex : xs) {
        switch (l.eyes) {
            case RigEyes::Dots:
                p.Flat(SK::Rect, ex, y, 1.3f, 2.2f, ec);
                p.Flat(SK::Rect, ex + 0.5f, y + 1.3f, 0.5f, 0.6f, Color(1, 1, 1, 0.8f));
                break;
            case RigEyes::Wide:
                p.Flat(SK::Circle, ex - 0.6f, y - 0.4f, 2.6f, 3.0f, Color::White());
                p.Flat(SK::Circle, ex + 0.4f, y, 1.4f, 1.8f, ec);
                break;
            case RigEyes::Glow:
                p.Flat(SK::Circle, ex - 1.0f, y - 0.6f, 3.2f, 2.8f, ec.WithAlpha(0.3f));
                p.Flat(SK::Circle, ex - 0.2f, y + 0.1f, 1.8f, 1.5f, ec);
                break;
            case RigEyes::Slit:
                p.Bar({ex - 0.6f, y + 1.6f}, {ex + 1.6f, y + 0.9f}, 0.9f, ec, false);
                break;
            case RigEyes::Visor:
                break;
        }
    }
}

void RigArt::Hat(const RigLook& l, const RigPose& pose, RigPainter& p) {
    switch (l.hat) {
        case RigHat::None:
        case RigHat::Hood:
            // A hood is part of the head shape painted by Head, so nothing is added here.
            break;
        case RigHat::Wizard: {
            Color hat = Color::Hex(0x3b2f8f);
            // Sways with the cycle rather than with time, so this hat alone does not make a look
            // depend on the clock. Only the tip moves.
            float sway = std::sin(pose.cycle * kTau) * 0.8f;
            p.Poly({{-5, 20.5f}, {6.5f, 20.5f}, {2, 27}, {-3.5f + sway, 32}}, hat);
            p.Flat(SK::Rect, -4, 21, 10, 1.4f, l.accentColor);
            p.Part(SK::RoundedRect, -8, 19.5f, 16.5f, 2.2f, RigPainter::Shade(hat, 0.15f));
            p.Flat(SK::Star, 0.2f, 23.2f, 3, 3, RigPainter::Light(l.accentColor, 0.3f));
            break;
        }
        case RigHat::Helmet: {
            Color metal = l.accentColor;
            Dome dome = Semicircle({0.5f, 19.2f}, 6.8f, 5.6f);
            p.Poly(dome.pts, std::size(dome.pts), metal);
            p.Flat(SK::Rect, -4.8f, 22.4f, 3, 1, RigPainter::Light(metal, 0.5f));
            // The rim spans y 18.4 to 20 and so covers the flat base of the dome at 19.2.
            p.Part(SK::Rect, -6.5f, 18.4f, 14, 1.6f, RigPainter::Shade(metal, 0.25f));
            p.Flat(SK::Rect, -1, 24, 2.5f, 1.6f, Color::Hex(0xc0392b));
            break;
        }
        case RigHat::Crown: {
            Color gold = l.accentColor;
            p.Poly({{-4.5f, 21}, {5.5f, 21}, {5.5f, 26}, {3.2f, 23.6f}, {0.5f, 27}, {-2.2f, 23.6f}, {-4.5f, 26}}, gold);
            p.Flat(SK::Circle, -0.4f, 22, 1.8f, 1.8f, Color::Hex(0xe74c3c));
            p.Flat(SK::Circle, 3, 22.2f, 1.3f, 1.3f, Color::Hex(0x3498db));
            p.Flat(SK::Circle, -3.5f, 22.2f, 1.3f, 1.3f, Color::Hex(0x2ecc71));
            break;
        }
        case RigHat::Halo: {
            float hover = std::sin(pose.time * 3.0f) * 0.8f;
            p.Flat(SK::Circle, -6.5f, 23 + hover, 14, 5, Color(1.0f, 0.95f, 0.5f, 0.18f));
            p.Flat(SK::Ring, -5, 24 + hover, 11, 3, Color::Hex(0xffe27a));
            break;
        }
        case RigHat::Cap: {
            Color cap = l.accentColor;
            Dome dome = Semicircle({0.5f, 19.5f}, 6, 4.3f);
            p.Poly(dome.pts, std::size(dome.pts), cap);
            p.Part(SK::RoundedRect, 3, 19, 8, 1.6f, RigPainter::Shade(cap, 0.3f));
            p.Flat(SK::Rect, -3.5f, 21.5f, 3, 0.8f, RigPainter::Light(cap, 0.3f));
            break;
        }
        case RigHat::Horns: {
            Color ivory = Color::Hex(0xf1e6c8);
            p.Poly({{-4.5f, 20}, {-2, 20.5f}, {-5, 26}}, ivory);
            p.Poly({{3.5f, 20.5f}, {6, 20}, {7.5f, 26}}, ivory);
            // Painted after the horns to hide where they start.
            p.Part(SK::RoundedRect, -5.5f, 19.5f, 12, 2.5f, l.accentColor);
            break;
        }
    }
}

// Called inside the arm's turn, so shapes near the resting hand position follow the real hand.
// Weapons that keep their own tilt push -armAngle to cancel the arm's. Outside an attack a is 0,
// which removes the thrust, bash and recoil terms.
void RigArt::HeldWeapon(const RigLook& l, const RigPose& pose, RigPainter& p, float armAngle) {
    bool attacking = pose.motion == RigPose::Motion::Attack;
    float a = attacking ? pose.attack : 0.0f;
    Color w = l.weaponColor;
    const Vec2 h = kHand;
    switch (l.weapon) {
        case RigWeapon::None:
            break;
        case RigWeapon::Staff: {
            // Held upright whatever the arm does; the attack thrusts its head forward.
            p.Push(h, -armAngle - 40.0f * std::sin(kPi * a));
            p.Bar({h.x + 1, h.y - 6}, {h.x + 1, h.y + 12}, 1.6f, w);
            p.Flat(SK::Rect, h.x + 0.6f, h.y - 5, 0.6f, 16, RigPainter::Light(w, 0.3f));
            // The idle glow breathes between 0.15 and 0.45; an attack takes it from 0 up to 1 and
            // back, giving the halo an opacity of 0.35 at its peak.
            float glow = attacking ? std::sin(kPi * a) : 0.3f + 0.15f * std::sin(pose.time * 4.0f);
            p.Flat(SK::Circle, h.x - 3.5f, h.y + 8.5f, 9, 9, Color(0.4f, 0.95f, 1.0f, 0.3f * glow + 0.05f));
            p.Part(SK::Diamond, h.x - 1, h.y + 10.5f, 4, 5, Color::Hex(0x5ef2ff));
            p.Flat(SK::Diamond, h.x - 0.2f, h.y + 12.5f, 1.4f, 2, Color(1, 1, 1, 0.9f));
            p.Pop();
            break;
        }
        case RigWeapon::Sword:
            // The blade leaves the fist at a right angle to the arm: forward at rest.
            p.Bar({h.x + 1.5f, h.y}, {h.x + 11, h.y}, 1.8f, w);
            p.Flat(SK::Rect, h.x + 2.5f, h.y + 0.1f, 8, 0.5f, Color(1, 1, 1, 0.75f));
            // The crossguard. Like the blade it turns with the arm, so at the resting 25 degrees
            // the sword points slightly upward.
            p.Bar({h.x + 1.8f, h.y - 2.2f}, {h.x + 1.8f, h.y + 2.2f}, 1.2f, Color::Hex(0x8d6e63));
            break;
        case RigWeapon::Dagger:
            p.Bar({h.x + 1.5f, h.y}, {h.x + 6, h.y}, 1.4f, w);
            p.Flat(SK::Rect, h.x + 2.3f, h.y + 0.1f, 3, 0.45f, Color(1, 1, 1, 0.75f));
            break;
        case RigWeapon::Shield: {
            // Keeps the shield upright while the hand still travels with the arm; the bash then
            // slides it up to 3 pixels forward.
            p.Push(h, -armAngle);
            float bash = std::sin(kPi * a) * 3.0f;
            p.ShadedPart(SK::RoundedRect, h.x - 1 + bash, h.y - 3.5f, 7, 10, w);
            p.Flat(SK::Rect, h.x + 2 + bash, h.y - 2.5f, 1, 8, RigPainter::Light(w, 0.35f));
            p.Flat(SK::Circle, h.x + 1 + bash, h.y - 0.2f, 3, 3, Color::Hex(0xf5c542));
            p.Pop();
            break;
        }
        case RigWeapon::LongGun: {
            float recoil = -std::sin(kPi * a) * 1.5f;
            // Level whatever the arm does: the barrel runs forward past the hand at chest height.
            p.Push(kShoulder, -armAngle);
            // Undoing the turn about the shoulder, not the hand, gives back plain body
            // coordinates. The arm at 90 degrees carries the hand from (2.5, 6) to (8.5, 12),
            // which lies along this barrel from x = -3 to 15.
            p.Bar({-3 + recoil, 11.5f}, {15 + recoil, 11.5f}, 1.6f, w);
            p.Part(SK::Rect, -4 + recoil, 9.5f, 5, 3, Color::Hex(0x6d4c41));
            p.Part(SK::Rect, 4 + recoil, 12.8f, 4, 1.6f, Color::Hex(0x1e2226));
            // The muzzle flash shows only in the first 40% of the attack and moves with the
            // recoil.
            if (attacking && a < 0.4f) p.Flat(SK::Star, 15 + recoil, 9.0f, 5, 5, Color::Hex(0xffd54f));
            p.Pop();
            break;
        }
        case RigWeapon::Wand: {
            // With the arm's angle cancelled, the wand leans 30 degrees back at rest and flicks to
            // 20 degrees forward in mid-attack.
            p.Push(h, -armAngle + 30.0f - 50.0f * std::sin(kPi * a));
            p.Bar({h.x + 0.5f, h.y - 1}, {h.x + 0.5f, h.y + 5}, 1.2f, w);
            p.Flat(SK::Circle, h.x - 2.5f, h.y + 3.5f, 6, 6, l.accentColor.WithAlpha(attacking ? 0.45f : 0.2f));
            p.Part(SK::Star, h.x - 1.5f, h.y + 4.5f, 4, 4, Color::Hex(0xfff176));
            p.Pop();
            break;
        }
    }
}

void RigArt::Spider(const RigLook& l, const RigPose& pose, RigPainter& p) {
    // Anything but idling moves the legs, including an attack made on the spot.
    bool run = pose.motion != RigPose::Motion::Idle;
    float ph = pose.cycle * kTau;
    float hop = pose.motion == RigPose::Motion::Attack ? std::sin(kPi * pose.attack) * 3.0f : 0.0f;
    // Legs lighter than the body, so the spider reads against a dark field.
    Color leg = RigPainter::Light(l.accentColor, 0.1f);
    Color farLeg = RigPainter::Shade(l.accentColor, 0.3f);
    const float hipX[4] = {-3, -1, 1, 3};
    const float footX[4] = {-9, -5, 5, 9};
    // Far legs first, then near legs, with the body over both. Far feet sit one pixel further back
    // so that they show behind the near ones.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < 4; ++i) {
            // Cutting off the negative half keeps a foot on the ground for half of the cycle. The
            // offset of 1.6 radians per leg stops them from stepping together.
            float lift = run ? std::max(0.0f, std::sin(ph + static_cast<float>(i + pass) * 1.6f)) * 1.8f : 0.0f;
            float fx = footX[i] + (pass == 0 ? -1.0f : 0.0f);
            // The hop lifts hips and knees but not feet, so the legs stretch. The factor 0.6
            // pushes the knee outside the midpoint: hip -3 and foot -9 put it at -7.2 instead of
            // -6.
            Vec2 hip{hipX[i], 6 + hop}, knee{(hipX[i] + fx) * 0.6f, 10 + hop + lift}, foot{fx, lift};
            p.Bar(hip, knee, 1.1f, pass == 0 ? farLeg : leg);
            p.Bar(knee, foot, 1.0f, pass == 0 ? farLeg : leg);
        }
    p.ShadedPart(SK::Circle, -6, 3 + hop, 10, 8, l.bodyColor);
    p.Flat(SK::Diamond, -3.5f, 6 + hop, 3, 2.5f, l.accentColor);
    p.ShadedPart(SK::Circle, 2, 3.5f + hop, 7, 6, RigPainter::Light(l.bodyColor, 0.1f));
    if (!pose.eyesClosed && pose.motion != RigPose::Motion::Dead) {
        p.Flat(SK::Circle, 5.5f, 6.5f + hop, 1.6f, 1.6f, l.eyeColor);
        p.Flat(SK::Circle, 7.3f, 6.2f + hop, 1.4f, 1.4f, l.eyeColor);
        p.Flat(SK::Circle, 4.4f, 5.0f + hop, 1.0f, 1.0f, l.eyeColor);
        p.Flat(SK::Circle, 6.8f, 4.6f + hop, 1.0f, 1.0f, l.eyeColor);
    } else {
        p.Flat(SK::Rect, 5, 6 + hop, 3.5f, 0.6f, Color::Hex(0x111111));
    }
}

void RigArt::Crystal(const RigLook& l, const RigPose& pose, RigPainter& p) {
    float ph = pose.cycle * kTau;
    float hover = 2.0f + std::sin(ph) * 1.0f;
    float lunge = pose.motion == RigPose::Motion::Attack ? std::sin(kPi * pose.attack) * 3.0f : 0.0f;
    // Replaces the bobbing, so the crystal sinks to the ground as the fall goes from 0 to 1.
    if (pose.motion == RigPose::Motion::Dead) hover = 2.0f * (1.0f - pose.fall);
    p.Flat(SK::Circle, -6, -1.2f, 12, 2.4f, Color(0, 0, 0, 0.18f));
    p.Push({0, 12}, 0, {lunge, hover});
    Color c = l.bodyColor;
    // Floating shards circle the core.
    for (int i = 0; i < 3; ++i) {
        // Three shards a third of a turn apart on a flat ellipse. Those with a positive sine are
        // on the far side and go before the core. At time 0 that is only the second one, at about
        // (-4.5, 14.6).
        float a = pose.time * 1.6f + static_cast<float>(i) * kTau / 3.0f;
        float x = std::cos(a) * 9.0f, y = 12 + std::sin(a) * 3.0f;
        if (std::sin(a) > 0) p.Part(SK::Diamond, x - 1.5f, y - 2.0f, 3, 4, RigPainter::Shade(c, 0.25f));
    }
    p.Part(SK::Diamond, -9, 8, 6, 9, RigPainter::Shade(c, 0.2f));
    p.Part(SK::Diamond, -6.5f, 0, 13, 22, c);
    // Facets: a lit face on the front, a dark one behind.
    p.Poly({{0, 0.6f}, {6, 11}, {0, 21.4f}, {1.8f, 11}}, RigPainter::Light(c, 0.35f), false);
    p.Poly({{0, 0.6f}, {-1.8f, 11}, {0, 21.4f}, {-5.8f, 11}}, RigPainter::Shade(c, 0.18f), false);
    p.Flat(SK::Diamond, 1.2f, 14, 1.6f, 4, Color(1, 1, 1, 0.8f));
    p.Part(SK::Diamond, 4, 7, 6, 9, RigPainter::Light(c, 0.1f));
    Eyes(l, pose, p, -1.2f, 12.5f);
    for (int i = 0; i < 3; ++i) {
        // Must repeat the angles of the first loop exactly: the opposite test on the sine then
        // paints each shard once, either behind the core or in front of it.
        float a = pose.time * 1.6f + static_cast<float>(i) * kTau / 3.0f;
        float x = std::cos(a) * 9.0f, y = 12 + std::sin(a) * 3.0f;
        if (std::sin(a) <= 0) p.Part(SK::Diamond, x - 1.5f, y - 2.0f, 3, 4, l.accentColor);
    }
    p.Pop();
}

void RigArt::Beast(const RigLook& l, const RigPose& pose, RigPainter& p) {
    bool run = pose.motion == RigPose::Motion::Run || (pose.motion == RigPose::Motion::Attack && pose.running);
    float ph = pose.cycle * kTau;
    float gallop = run ? 32.0f * std::sin(ph) : 0.0f;
    float bob = run ? std::fabs(std::sin(ph)) * 1.0f : 0.4f * std::sin(ph);
    float att = pose.motion == RigPose::Motion::Attack ? pose.attack : -1.0f;
    float lunge = att >= 0 ? std::sin(kPi * att) * 4.0f : 0.0f;
    // Negative angles turn forward, so the head dips into the bite.
    float headTilt = att >= 0 ? -25.0f * std::sin(kPi * att) : 0.0f;
    Color c = l.bodyColor, dark = RigPainter::Shade(c, 0.35f);
    const float legX[4] = {-6, 3, -4, 5};
    for (int i = 0; i < 4; ++i) {
        bool farSide = i < 2;
        // Diagonal pairs swing together: far rear and near front get -gallop, far front and near
        // rear get +gallop.
        float swing = (i % 2 == 0 ? gallop : -gallop) * (farSide ? -1.0f : 1.0f);
        p.Push({legX[i] + 1.2f, 7}, swing, {lunge * 0.4f, 0});
        p.Part(SK::Rect, legX[i], 0, 2.6f, 7.5f, farSide ? dark : RigPainter::Shade(c, 0.12f));
        p.Flat(SK::Rect, legX[i], 0, 3.2f, 1.2f, Color::Hex(0x2d3142));
        p.Pop();
        // Both far legs are done at this point, so the tail and trunk go in here, between the far
        // and the near pair.
        if (i == 1) {
            p.Push({0, 8}, 0, {lunge, bob});
            float wag = std::sin(pose.time * (run ? 14.0f : 5.0f)) * 2.0f;
            // The two root points stay fixed while the tip takes the whole wag and its lower
            // corner half.
            p.Poly({{-8, 11}, {-9, 12.5f}, {-14, 16 + wag}, {-12.5f, 13 + wag * 0.5f}}, c);
            p.ShadedPart(SK::Capsule, -9, 5.5f, 16, 8, c);
            p.Flat(SK::Capsule, -6, 5.6f, 11, 2.5f, l.accentColor);
            p.Pop();
        }
    }
    // The head turns about the neck. The far ear goes before the skull and the near one after it.
    p.Push({6, 12}, headTilt, {lunge, bob});
    p.Poly({{5.5f, 16.5f}, {7, 21}, {8.5f, 16.5f}}, dark);
    p.ShadedPart(SK::Circle, 3.5f, 8.5f, 9.5f, 9, c);
    p.Poly({{9, 17}, {10.5f, 21.5f}, {12, 16.5f}}, c);
    p.ShadedPart(SK::RoundedRect, 10, 9, 6, 4.2f, l.accentColor);
    p.Flat(SK::Circle, 14.6f, 11.6f, 1.8f, 1.5f, Color::Hex(0x1b1b28));
    if (att >= 0) p.Flat(SK::Triangle, 11, 8.4f, 1.4f, 1.2f, Color::White());
    Eyes(l, pose, p, 8.0f, 13.2f);
    p.Pop();
}

// Hovers and flaps by time alone and ignores the cycle. The shadow is laid before the Push, so it
// stays on the ground while the body rises and falls between 1.8 and 4.2 pixels.
void RigArt::Fairy(const RigLook& l, const RigPose& pose, RigPainter& p) {
    float hover = 3.0f + std::sin(pose.time * 3.0f) * 1.2f;
    float flap = std::fabs(std::sin(pose.time * 18.0f));
    float lunge = pose.motion == RigPose::Motion::Attack ? std::sin(kPi * pose.attack) * 3.0f : 0.0f;
    p.Flat(SK::Circle, -4, -1, 8, 2, Color(0, 0, 0, 0.15f));
    p.Push({0, 10}, 0, {lunge, hover});
    p.Flat(SK::Circle, -10, 2, 20, 20, l.accentColor.WithAlpha(0.15f));
    Color wing = l.accentColor.WithAlpha(0.75f);
    // Wing width runs from 4 to 9 pixels. Subtracting it from the left edge keeps the right edge
    // at x = -2, so the wings open and fold from the back.
    float ww = 4.0f + 5.0f * flap;
    p.Part(SK::Circle, -2 - ww, 11, ww, 8, wing);
    p.Part(SK::Circle, -2 - ww * 0.8f, 6.5f, ww * 0.8f, 5, wing);
    p.ShadedPart(SK::Capsule, -2.5f, 5, 5, 8, l.bodyColor);
    p.ShadedPart(SK::Circle, -3.5f, 11.5f, 8, 7.5f, l.skinColor);
    p.Flat(SK::Circle, -4, 15.5f, 8.5f, 4, Color::Hex(0xffd54f));
    Eyes(l, pose, p, 0.3f, 13.6f);
    p.Pop();
}

}  // namespace eng
