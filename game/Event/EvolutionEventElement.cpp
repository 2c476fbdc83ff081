#include "Event/EvolutionEventElement.h"

#include <algorithm>
#include <array>
#include <vector>

#include "Event/ChoiceCardMotion.h"
#include "core/EvolutionItem.h"
#include "engine/core/Transform.h"
#include "engine/render/Shape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

using eng::ShapeKind;

// One piece of an emblem, in a 100 x 100 box centred on the icon.
struct Piece {
    ShapeKind kind;
    float x, y, w, h;
    float rotation;  // degrees, counter-clockwise
    uint32_t rgb = 0xffffff;
    float alpha = 1.0f;
    float thickness = 0.2f;  // rings
    int points = 5;          // stars
    float inner = 0.45f;     // stars
};

struct Emblem {
    const char* icon;
    std::vector<Piece> pieces;
};

// Light pieces on the route's disc, with a dark ink where a shape needs a hole.
constexpr uint32_t kLight = 0xffffff;
constexpr uint32_t kPale = 0xe6ecff;
constexpr uint32_t kHole = 0x10162c;

const std::vector<Emblem>& Emblems() {
    static const std::vector<Emblem> emblems = {
        // A bullet glancing off a wall.
        {"evo_ricochet",
         {{ShapeKind::Rect, 36, 0, 10, 84, 0, kPale, 0.8f},
          {ShapeKind::Capsule, 2, 14, 56, 10, -25, kLight, 0.8f},
          {ShapeKind::Capsule, 2, -14, 56, 10, 25, kLight, 0.8f},
          {ShapeKind::Triangle, -26, -27, 22, 22, 115, kLight},
          {ShapeKind::Circle, -28, 28, 26, 26, 0, kLight}}},
        // Three links of a chain.
        {"evo_chain",
         {{ShapeKind::Ring, -26, -14, 36, 36, 0, kLight, 1.0f, 0.3f},
          {ShapeKind::Ring, 0, 0, 36, 36, 0, kLight, 1.0f, 0.3f},
          {ShapeKind::Ring, 26, 14, 36, 36, 0, kLight, 1.0f, 0.3f}}},
        // A cut gem: a hard core in a shell.
        {"evo_hardened",
         {{ShapeKind::Diamond, 0, 0, 72, 82, 0, kLight},
          {ShapeKind::Diamond, 0, 0, 40, 48, 0, kHole, 0.55f},
          {ShapeKind::Diamond, 0, 0, 18, 22, 0, kLight}}},
        // Pellets fanning out from one point.
        {"evo_scatter",
         {{ShapeKind::Capsule, -22, 8, 14, 50, 30, kLight},
          {ShapeKind::Capsule, 0, 14, 14, 56, 0, kLight},
          {ShapeKind::Capsule, 22, 8, 14, 50, -30, kLight},
          {ShapeKind::Circle, 0, -30, 22, 22, 0, kPale}}},
        // A wide fan.
        {"evo_spread",
         {{ShapeKind::Triangle, 0, 10, 84, 60, 180, kPale, 0.85f},
          {ShapeKind::Circle, 0, -26, 20, 20, 0, kLight}}},
        // A saw blade.
        {"evo_serrated",
         {{ShapeKind::Star, 0, 0, 84, 84, 0, kLight, 1.0f, 0.2f, 12, 0.72f},
          {ShapeKind::Circle, 0, 0, 26, 26, 0, kHole, 0.6f}}},
        // One big orb in a halo.
        {"evo_super_orb",
         {{ShapeKind::Ring, 0, 0, 84, 84, 0, kPale, 0.8f, 0.12f},
          {ShapeKind::Circle, 0, 0, 56, 56, 0, kLight},
          {ShapeKind::Circle, -10, 10, 16, 16, 0, kPale, 0.7f}}},
        // Two chevrons: faster.
        {"evo_swift",
         {{ShapeKind::Triangle, -14, 0, 44, 40, -90, kLight},
          {ShapeKind::Triangle, 18, 0, 44, 40, -90, kLight, 0.75f}}},
        // A lightning bolt.
        {"evo_storm",
         {{ShapeKind::Triangle, -8, 12, 28, 56, 200, kLight},
          {ShapeKind::Triangle, 8, -12, 28, 56, 20, kLight}}},
        // An unstable burst.
        {"evo_volatile",
         {{ShapeKind::Star, 0, 0, 82, 82, 0, kLight, 1.0f, 0.2f, 8, 0.45f},
          {ShapeKind::Circle, 0, 0, 24, 24, 0, kHole, 0.6f}}},
        // A clock: lasting longer.
        {"evo_lasting",
         {{ShapeKind::Ring, 0, 0, 76, 76, 0, kLight, 1.0f, 0.16f},
          {ShapeKind::Capsule, 0, 12, 9, 30, 0, kLight},
          {ShapeKind::Capsule, 10, 0, 26, 9, 0, kLight}}},
        // A big explosion.
        {"evo_blast",
         {{ShapeKind::Star, 0, 0, 88, 88, 0, kPale, 0.9f, 0.2f, 12, 0.5f},
          {ShapeKind::Circle, 0, 0, 36, 36, 0, kLight}}},
    };
    return emblems;
}

// The mark of a card without an emblem of its own: an arrow upwards, to evolve.
const std::vector<Piece>& EvolveArrow() {
    static const std::vector<Piece> arrow = {{ShapeKind::Triangle, 0, 16, 60, 40, 0, kLight},
                                             {ShapeKind::Rect, 0, -18, 22, 36, 0, kLight}};
    return arrow;
}

const Emblem* EmblemFor(const std::string& iconName) {
    for (const Emblem& e : Emblems())
        if (iconName == e.icon) return &e;
    return nullptr;
}

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

void SetTextColor(const eng::Ref<eng::Text>& ref, eng::Color color) {
    if (eng::Text* t = ref.Get()) t->color = color;
}

}  // namespace

void EvolutionEventElement::SetItem(std::shared_ptr<EvolutionData> data, RoutePlace where) {
    evoItem = std::move(data);
    place = where;
    const EvolutionItem* item = evoItem ? evoItem->evoItem.get() : nullptr;
    const eng::Color color = RouteColor(evoItem ? place.route : -1);

    // A blank card (a screen with one step to offer) stays out of sight.
    gameObject()->SetActive(evoItem != nullptr);
    if (item) {
        SetText(nameText, item->itemName);
        SetText(descriptionText, item->description);
    } else {
        // A step without its card can still be taken; it only has nothing to say.
        SetText(nameText, evoItem ? "Evolution" : "");
        SetText(descriptionText, "");
    }
    if (eng::Image* frame = routeFrame.Get()) frame->color = color;
    if (eng::Image* badge = routeBadge.Get()) badge->color = color;
    SetText(routeText, evoItem ? RouteLabel(place.route) : std::string());
    SetText(stepText, evoItem ? StepLabel(place.step, place.steps) : std::string());
    SetTextColor(stepText, color);
    if (evoItem)
        DrawIcon(item ? item->Icon : std::string(), color);
    else
        DrawIcon({}, color);
    if (!evoItem) SetButtonInteract(false);

    ChoiceCardMotion::ShiftOut(eng::RectTransform::Of(gameObject()));
}

void EvolutionEventElement::SetItem(std::shared_ptr<EvolutionData> data) { SetItem(std::move(data), RoutePlace{}); }

void EvolutionEventElement::SlideIn() { ChoiceCardMotion::SlideIn(eng::RectTransform::Of(gameObject())); }

void EvolutionEventElement::SetButtonInteract(bool on) {
    if (eng::Button* b = button.Get()) b->SetInteractable(on && evoItem != nullptr);
}

bool EvolutionEventElement::ButtonInteractable() const {
    eng::Button* b = button.Get();
    return b && b->IsInteractable() && gameObject()->activeInHierarchy();
}

eng::Color EvolutionEventElement::RouteColor(int route) {
    static constexpr std::array<uint32_t, 5> palette{0x2fb8a8, 0x9a62f0, 0xf08a24, 0x4caf50, 0xe0508f};
    if (route < 0) return eng::Color::Hex(0x55596a);
    return eng::Color::Hex(palette[static_cast<size_t>(route) % palette.size()]);
}

std::string EvolutionEventElement::RouteLabel(int route) {
    if (route < 0) return "ROUTE";
    if (route < 26) return std::string("ROUTE ") + static_cast<char>('A' + route);
    return "ROUTE " + std::to_string(route + 1);
}

std::string EvolutionEventElement::StepLabel(int step, int steps) {
    if (step < 0) return "STEP";
    std::string out = "STEP " + std::to_string(step + 1);
    if (steps > 0) out += " / " + std::to_string(steps);
    return out;
}

bool EvolutionEventElement::HasEmblem(const std::string& iconName) { return EmblemFor(iconName) != nullptr; }

void EvolutionEventElement::DrawIcon(const std::string& iconName, eng::Color disc) {
    for (auto& part : iconParts_)
        if (eng::GameObject* go = part.Get()) eng::Destroy(go);
    iconParts_.clear();
    eng::Image* icon = iconImage.Get();
    if (!icon) return;
    icon->shape = eng::Shape{ShapeKind::Circle};
    icon->color = disc;
    if (!evoItem) return;

    const Emblem* emblem = EmblemFor(iconName);
    const std::vector<Piece>& pieces = emblem ? emblem->pieces : EvolveArrow();
    eng::RectTransform* box = eng::RectTransform::Of(icon->gameObject());
    eng::Vec2 size = box ? box->size() : eng::Vec2{100.0f, 100.0f};
    // The emblem keeps a rim of the route's colour around it.
    const float scale = std::min(size.x, size.y) / 100.0f * 0.8f;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        eng::RectTransform* r = eng::RectTransform::Create("EmblemPart" + std::to_string(i), icon->transform());
        r->SetSizeDelta({p.w * scale, p.h * scale});
        r->SetAnchoredPosition({p.x * scale, p.y * scale});
        r->SetLocalEulerAngles({0, 0, p.rotation});
        auto* img = r->gameObject()->AddComponent<eng::Image>();
        img->shape = eng::Shape{p.kind};
        img->shape.thickness = p.thickness;
        img->shape.points = p.points;
        img->shape.innerRatio = p.inner;
        img->color = eng::Color::Hex(p.rgb, p.alpha);
        // The icon is a picture: taps go to the card it sits on.
        img->raycastTarget = false;
        iconParts_.emplace_back(r->gameObject());
    }
}

}  // namespace game
