/*
 * Builds the hidden screen on which the player picks one of two evolution routes for a weapon. It
 * lays a dark cover, the weapon's icon and name, and two cards on their own canvas, and stores the
 * changing parts in the control and in each card's element. The weapon name and card texts are
 * left empty here, to be set through those pointers. A tap on a card passes its index to the
 * control's EventEnd.
 */
#include "scene/EvolutionScreen.h"

#include <string>

#include "Event/EvolutionEventControl.h"
#include "Event/EvolutionEventElement.h"
#include "Event/WeaponIconView.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "scene/EventUiKit.h"
#include "scene/ScreenLook.h"

namespace game {
namespace {

using eng::Color;
using eng::ShapeKind;
using eng::TextAlign;
using eng::Vec2;
using K = EventUiKit;

// Above the level-up screen's order; the two never show together.
constexpr int kEvolutionOrder = 52;

// The cards: two rows in the middle of the screen.
constexpr Vec2 kCardSize{980, 440};
// Centres of the rows: at 440 high the cards span 415 to -25 and -75 to -515, leaving a gap of 50.
// The weapon name's box ends at 460 above them and the hint's begins at -600 below, so a taller
// card needs these moved too.
constexpr float kCardRows[2] = {195, -295};

// The button and the element both sit on the frame's own object, so moving that object moves the
// whole card. Inside it, the left column is centred on x -335 and its widest box ends at -185; the
// title and description start at -170.
EvolutionEventElement* BuildCard(eng::Transform* column, int index, float y, const ScreenPalette& palette) {
    // The frame carries the route's colour; the card rests at anchored x 540 like the level-up cards.
    eng::Image* frame = K::Panel(column, "EvolutionCard" + std::to_string(index), K::kLeft, {540, y}, kCardSize,
                                 EvolutionEventElement::RouteColor(index), ShapeKind::RoundedRect, 0.1f);
    // Panel switches taps off, and the button shares this object, so the frame has to catch them
    // for the whole card. The body and the other children stay transparent to taps.
    frame->raycastTarget = true;
    eng::Transform* card = frame->transform();
    // Being 14 smaller each way, the body leaves a 7 wide border of the route's colour showing.
    eng::Image* body = K::Panel(card, "Body", K::kCentre, {0, 0}, {kCardSize.x - 14, kCardSize.y - 14}, palette.cardInk,
                                ShapeKind::RoundedRect, 0.09f);
    auto* button = card->gameObject()->AddComponent<eng::Button>();
    // The button tints the body rather than the frame, so a disabled card keeps its route colour
    // at the border.
    button->targetGraphic = body;
    // A card that cannot be chosen yet only darkens: its text stays readable while it slides in.
    button->colors.disabledColor = palette.disabledCard;

    eng::Image* badge =
        K::Panel(card, "RouteBadge", K::kCentre, {-335, 172}, {240, 60}, frame->color, ShapeKind::RoundedRect, 0.5f);
    eng::Text* routeText = K::Label(badge->transform(), "Label", "", K::kCentre, {0, 0}, {230, 60}, 32, palette.darkText,
                                    TextAlign::Center, true, 0);
    eng::Image* icon = K::Panel(card, "Icon", K::kCentre, {-335, 10}, {210, 210}, palette.panelInk, ShapeKind::Circle);
    eng::Text* stepText =
        K::Label(card, "Step", "", K::kCentre, {-335, -160}, {300, 64}, 42, frame->color, TextAlign::Center, true, 3);

    auto* element = card->gameObject()->AddComponent<EvolutionEventElement>();
    element->button = button;
    element->iconImage = icon;
    element->routeFrame = frame;
    element->routeBadge = badge;
    element->routeText = routeText;
    element->stepText = stepText;
    element->nameText =
        K::Label(card, "Title", "", K::kCentre, {135, 128}, {610, 84}, 56, palette.gold, TextAlign::Left, true, 3);
    // The body reads on from just under the title, however many lines it takes.
    element->descriptionText =
        K::Label(card, "Description", "", K::kCentre, {135, -50}, {610, 240}, 44, palette.white, TextAlign::Left, false, 2);
    element->descriptionText->wordWrap = true;
    element->descriptionText->verticalAlignment = eng::TextVAlign::Top;
    return element;
}

}  // namespace

// Uses the given control, else the one already on the manager's object, else adds one there. With
// neither a control nor a manager it returns null and builds nothing.
EvolutionEventControl* BuildEvolutionScreen(eng::GameObject* managerObject, EvolutionEventControl* screen) {
    if (!screen && managerObject) {
        screen = managerObject->GetComponent<EvolutionEventControl>();
        if (!screen) screen = managerObject->AddComponent<EvolutionEventControl>();
    }
    if (!screen) return nullptr;
    const ScreenLook look = ScreenLook::Load();
    const ScreenPalette& palette = look.palette;

    eng::Canvas* canvas = K::MakeCanvas("EvolutionScreen", kEvolutionOrder);
    eng::Transform* root = canvas->transform();
    K::Cover(root, palette.ink.WithAlpha(0.9f));
    eng::RectTransform* col = K::Column(root);
    K::Label(col, "Title", look.evolutionTitle, K::kCentre, {0, 830}, {1040, 160}, 118, palette.lavender, TextAlign::Center, true, 7);

    eng::Image* halo = K::Panel(col, "WeaponHalo", K::kCentre, {0, 650}, {196, 196}, palette.lavender, ShapeKind::Ring);
    halo->shape.thickness = 0.07f;
    eng::Image* icon = K::Panel(col, "WeaponIcon", K::kCentre, {0, 650}, {170, 170}, palette.panelInk, ShapeKind::Circle);
    icon->gameObject()->AddComponent<WeaponIconView>();
    screen->weaponIcon = icon;
    screen->weaponName =
        K::Label(col, "WeaponName", "", K::kCentre, {0, 505}, {1000, 90}, 64, palette.white, TextAlign::Center, true, 4);

    // A reused control may still list earlier cards; clearing keeps position 0 for the upper card
    // and 1 for the lower, matching the index given to EventEnd.
    screen->elements.clear();
    eng::Ref<EvolutionEventControl> self = screen;
    for (int i = 0; i < 2; ++i) {
        EvolutionEventElement* card = BuildCard(col, i, kCardRows[i], look.palette);
        // The index is captured by value because the tap comes long after the loop has ended, and
        // the handle is tested before the control is called.
        card->button->onClick += [self, i] {
            if (self) self->EventEnd(i);
        };
        // Cards start locked and nothing in this builder unlocks them, so a button must be made
        // interactable before its tap counts.
        card->button->SetInteractable(false);
        screen->elements.emplace_back(card);
    }
    K::Label(col, "Hint", look.evolutionHint, K::kCentre, {0, -640}, {1000, 80}, 46, palette.muted,
             TextAlign::Center, false, 3);

    // The control gets the canvas before it is hidden, as it needs this pointer to show the screen
    // later.
    screen->canvas = canvas;
    canvas->gameObject()->SetActive(false);
    return screen;
}

}  // namespace game
