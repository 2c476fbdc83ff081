#include "Event/WeaponIconView.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {
namespace {

using eng::ShapeKind;

// One piece of an emblem, in a 100 x 100 box centred on the icon.
struct Piece {
    ShapeKind kind;
    float x, y, w, h;
    float rotation;  // degrees, counter-clockwise
    uint32_t rgb;
    float alpha = 1.0f;
    float thickness = 0.2f;  // rings
    int points = 5;          // stars
    float inner = 0.45f;     // stars
};

struct Look {
    uint32_t disc;
    std::vector<Piece> pieces;
};

const Look& LookFor(int kind) {
    // Index = WeaponType value; the last entry is the unknown weapon.
    static const std::array<Look, 12> looks = {{
        // manaBullet: a glowing bolt with its trail.
        {0x4b55d6,
         {{ShapeKind::Circle, -24, -24, 14, 14, 0, 0x9fb4ff, 0.7f},
          {ShapeKind::Circle, -12, -12, 18, 18, 0, 0xc4d2ff, 0.85f},
          {ShapeKind::Capsule, 10, 10, 62, 28, 45, 0xf2f5ff}}},
        // orbitOrb: orbs on a ring around a bright core.
        {0x1f7f94,
         {{ShapeKind::Ring, 0, 0, 78, 78, 0, 0xbff6ff, 0.9f, 0.12f},
          {ShapeKind::Circle, 0, 39, 24, 24, 0, 0x7ff0ff},
          {ShapeKind::Circle, 34, -20, 24, 24, 0, 0x7ff0ff},
          {ShapeKind::Circle, -34, -20, 24, 24, 0, 0x7ff0ff},
          {ShapeKind::Circle, 0, 0, 28, 28, 0, 0xffffff}}},
        // familiarFairy: two wings, a body and a spark.
        {0xb2478f,
         {{ShapeKind::Diamond, -20, 6, 34, 54, 30, 0xffd1f2, 0.9f},
          {ShapeKind::Diamond, 20, 6, 34, 54, -30, 0xffd1f2, 0.9f},
          {ShapeKind::Circle, 0, -4, 26, 26, 0, 0xffffff},
          {ShapeKind::Star, 0, 30, 22, 22, 0, 0xfff27a, 1.0f, 0.2f, 4, 0.4f}}},
        // jacksField: a field crossed by a bolt.
        {0x8a7a10,
         {{ShapeKind::Diamond, 0, 0, 82, 82, 0, 0xfff3a0, 0.35f},
          {ShapeKind::Triangle, -7, 10, 26, 48, 200, 0xfff46b},
          {ShapeKind::Triangle, 7, -10, 26, 48, 20, 0xfff46b}}},
        // pulseWave: waves spreading from a point.
        {0x2f5fc4,
         {{ShapeKind::Ring, 0, 0, 84, 84, 0, 0xd6e4ff, 0.6f, 0.1f},
          {ShapeKind::Ring, 0, 0, 56, 56, 0, 0xe8f0ff, 0.85f, 0.16f},
          {ShapeKind::Circle, 0, 0, 22, 22, 0, 0xffffff}}},
        // comet: a burning head with its tail.
        {0x262b5e,
         {{ShapeKind::Triangle, 14, 14, 36, 78, -45, 0xffb347, 0.85f},
          {ShapeKind::Circle, -12, -12, 38, 38, 0, 0xffe0a0},
          {ShapeKind::Circle, -12, -12, 18, 18, 0, 0xffffff}}},
        // familiarWolf: a wolf's head with ears, eyes and snout.
        {0x4d5160,
         {{ShapeKind::Triangle, -19, 22, 24, 32, 10, 0xcfd6e6},
          {ShapeKind::Triangle, 19, 22, 24, 32, -10, 0xcfd6e6},
          {ShapeKind::Circle, 0, -4, 58, 54, 0, 0xcfd6e6},
          {ShapeKind::Circle, -11, 2, 9, 9, 0, 0x1a1a2a},
          {ShapeKind::Circle, 11, 2, 9, 9, 0, 0x1a1a2a},
          {ShapeKind::Circle, 0, -18, 20, 16, 0, 0x8f98ad}}},
        // windCutter: three spinning blades.
        {0x23865a,
         {{ShapeKind::Star, 0, 0, 84, 84, 15, 0xe6fff3, 1.0f, 0.2f, 3, 0.22f},
          {ShapeKind::Circle, 0, 0, 16, 16, 0, 0x23865a}}},
        // mineVolt: a spiked mine with a charged core.
        {0x6a35a3,
         {{ShapeKind::Star, 0, 0, 78, 78, 0, 0xffe066, 1.0f, 0.2f, 8, 0.72f},
          {ShapeKind::Circle, 0, 0, 50, 50, 0, 0x33244d},
          {ShapeKind::Circle, 0, 0, 16, 16, 0, 0xffe066}}},
        // tornadoTrap: a funnel of wind.
        {0x3e6383,
         {{ShapeKind::Capsule, 0, 28, 72, 14, 0, 0xe0f0ff},
          {ShapeKind::Capsule, 4, 12, 56, 14, 0, 0xe0f0ff},
          {ShapeKind::Capsule, -3, -4, 40, 14, 0, 0xe0f0ff},
          {ShapeKind::Capsule, 4, -19, 26, 13, 0, 0xe0f0ff},
          {ShapeKind::Circle, 0, -32, 12, 12, 0, 0xe0f0ff}}},
        // fireball: a flame over a glowing ball.
        {0xa8341a,
         {{ShapeKind::Triangle, 0, 16, 46, 58, 0, 0xff9a3c},
          {ShapeKind::Circle, 0, -10, 52, 52, 0, 0xff6a2a},
          {ShapeKind::Circle, 0, -12, 26, 26, 0, 0xffe08a}}},
        // unknown: a plain mark.
        {0x55596a, {{ShapeKind::Diamond, 0, 0, 40, 40, 0, 0xb8bccb}}},
    }};
    return looks[static_cast<size_t>(std::clamp(kind, 0, static_cast<int>(looks.size()) - 1))];
}

constexpr int kUnknown = 11;

}  // namespace

void WeaponIconView::Show(WeaponType type) {
    int kind = static_cast<int>(type);
    if (!EnumIsValid<WeaponType>(kind)) {
        ShowUnknown();
        return;
    }
    Build(kind);
    shown_ = type;
}

void WeaponIconView::ShowIcon(const std::string& iconName) {
    if (auto type = TypeForIcon(iconName))
        Show(*type);
    else
        ShowUnknown();
}

void WeaponIconView::ShowUnknown() {
    Build(kUnknown);
    shown_.reset();
}

void WeaponIconView::Clear() {
    for (auto& part : parts_)
        if (eng::GameObject* go = part.Get()) eng::Destroy(go);
    parts_.clear();
    shown_.reset();
}

void WeaponIconView::Build(int kindIndex) {
    Clear();
    const Look& look = LookFor(kindIndex);
    eng::RectTransform* box = eng::RectTransform::Of(gameObject());
    eng::Vec2 size = box ? box->size() : eng::Vec2{100.0f, 100.0f};
    if (eng::Image* disc = GetComponent<eng::Image>()) {
        disc->shape = eng::Shape{ShapeKind::Circle};
        disc->color = eng::Color::Hex(look.disc);
    }
    const float scale = std::min(size.x, size.y) / 100.0f;
    for (size_t i = 0; i < look.pieces.size(); ++i) {
        const Piece& p = look.pieces[i];
        eng::RectTransform* r = eng::RectTransform::Create("IconPart" + std::to_string(i), transform());
        r->SetSizeDelta({p.w * scale, p.h * scale});
        r->SetAnchoredPosition({p.x * scale, p.y * scale});
        r->SetLocalEulerAngles({0, 0, p.rotation});
        auto* img = r->gameObject()->AddComponent<eng::Image>();
        img->shape = eng::Shape{p.kind};
        img->shape.thickness = p.thickness;
        img->shape.points = p.points;
        img->shape.innerRatio = p.inner;
        img->color = eng::Color::Hex(p.rgb, p.alpha);
        // The icon is a picture: taps go to the card or slot it sits on.
        img->raycastTarget = false;
        parts_.emplace_back(r->gameObject());
    }
}

std::optional<WeaponType> WeaponIconView::TypeForIcon(const std::string& iconName) {
    for (int k = 0; k < EnumCount<WeaponType>(); ++k)
        if (IconName(static_cast<WeaponType>(k)) == iconName) return static_cast<WeaponType>(k);
    return std::nullopt;
}

std::string WeaponIconView::IconName(WeaponType type) {
    std::string out = "icon_";
    for (char c : EnumName(type)) {
        if (std::isupper(static_cast<unsigned char>(c))) {
            out += '_';
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace game
