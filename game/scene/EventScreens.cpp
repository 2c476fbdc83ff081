/*
 * Builds the run's whole canvas interface in code: player display, pause button, start, level-up
 * and two result screens. BuildEventScreens puts the controllers on the manager object, then each
 * builder lays out a canvas and stores its texts, buttons and sounds in the controller that will
 * drive it. Start screen and player display are left active, while the others are switched off
 * after wiring and wait for their controllers. Button handlers hold Ref handles that are tested on
 * each click, since the objects they point to may be gone by then. Last, the pause button, the
 * player and the game manager get their references to the result.
 */
#include "scene/EventScreens.h"

#include <algorithm>
#include <string>

#include "Event/EvolutionEventControl.h"
#include "Event/ExpGaugeControl.h"
#include "Event/GameClearEventControl.h"
#include "Event/GameOverEventControl.h"
#include "Event/GameStartEventControl.h"
#include "Event/HealthGaugeControl.h"
#include "Event/LevelupEventControl.h"
#include "Event/LevelupItemElement.h"
#include "Event/PauseButtonControl.h"
#include "Event/PlaySoundEventControl.h"
#include "Event/RarityStarControl.h"
#include "Event/WeaponIconView.h"
#include "Event/WordsClearOfHud.h"
#include "Player/PlayerManager.h"
#include "Player/Weapon/WeaponListControl.h"
#include "Player/Weapon/WeaponListElement.h"
#include "core/GameManager.h"
#include "core/RemainTimer.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/DataAssets.h"
#include "engine/core/GameObject.h"
#include "engine/render/Animator.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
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

// Drawing order of the canvases: the player's display under the pause button, the screens above.
constexpr int kHudOrder = 10;
// The paused banner uses the order just below this one, 29, so that number has to stay free: the
// banner then covers the display at 10 while the button at 30 remains on top of it.
constexpr int kPauseOrder = 30;
constexpr int kStartOrder = 40;
constexpr int kLevelupOrder = 50;
// Highest of the set, so a result covers a level-up screen that is still showing.
constexpr int kResultOrder = 60;

// The result title drops from this far above its place, in this many scaled seconds.
constexpr float kTitleDrop = 700.0f;
constexpr float kTitleDropSeconds = 1.0f;

// A sound cue that plays `clip` when its Play is called (or on its first frame).
PlaySoundEventControl* Cue(eng::GameObject* go, const SoundManager::Clip& clip, bool onAwake = false) {
    auto* cue = go->AddComponent<PlaySoundEventControl>();
    cue->soundType = PlaySoundEventControl::SoundType::SE;
    cue->clip = clip;
    // Set after the component is created, which works because the cue looks at it on its first
    // frame and not while being added.
    cue->playOnAwake = onAwake;
    return cue;
}

// A star of `size`, as used by cards and slots.
eng::GameObject* Star(eng::Transform* parent, const std::string& name, Vec2 pos, float size, Color color) {
    eng::Image* star = K::Panel(parent, name, K::kCentre, pos, {size, size}, color, ShapeKind::Star);
    star->shape.points = 5;
    star->shape.innerRatio = 0.45f;
    return star->gameObject();
}

template <class T>
T* ScreenOn(eng::GameObject* managerObject) {
    // A controller already on the manager is kept, with whatever was set on it, rather than joined
    // by a second of the same type.
    if (T* existing = managerObject->GetComponent<T>()) return existing;
    return managerObject->AddComponent<T>();
}

// ---- start screen -------------------------------------------------------------------------------

void BuildStartScreen(GameStartEventControl* screen, const EventScreenValues& values, const ScreenLook& look) {
    // This canvas is never switched off here, unlike the level-up and result canvases, so it is on
    // screen as soon as it is built.
    eng::Canvas* canvas = K::MakeCanvas("StartScreen", kStartOrder);
    eng::Transform* root = canvas->transform();
    // The cover is half transparent, so the player stays visible between the texts.
    K::Cover(root, look.palette.ink.WithAlpha(0.55f));
    eng::RectTransform* col = K::Column(root);
    // The camera holds close on the player at first: the texts keep above and below the wizard.
    K::Label(col, "Title", look.title, K::kCentre, {0, 580}, {1040, 220}, 150, look.palette.gold, TextAlign::Center, true, 7);
    K::Label(col, "Tagline", look.tagline, K::kCentre, {0, 410}, {940, 150}, 54,
             look.palette.white, TextAlign::Center, false, 4)
        ->wordWrap = true;
    K::Label(col, "Ready", look.ready, K::kCentre, {0, -470}, {900, 110}, 68, look.palette.teal, TextAlign::Center, true, 4);
    // The canvas is active, so this cue sounds on the first frame without anyone calling Play.
    Cue(canvas->gameObject(), look.startSE, true);

    screen->canvas = canvas->gameObject();
    screen->cameraAnimamator = values.cameraAnimator;
    // Music given by the caller wins; the look's own track is the fallback.
    screen->mainBGM = values.mainBGM ? values.mainBGM : look.mainBGM;
}

// ---- level-up screen ----------------------------------------------------------------------------

// One card of the level-up screen: rarity frame, icon, stars, markers and texts.
LevelupItemElement* BuildCard(eng::Transform* column, int index, float y, const ScreenLook& look) {
    const Vec2 size{980, 380};
    // The frame starts in the colour of rarity 1 and is handed to the element as rarityFrame, so
    // it can be recoloured for the item on offer.
    eng::Image* frame = K::Panel(column, "Card" + std::to_string(index), K::kLeft, {540, y}, size,
                                 LevelupItemElement::RarityColor(1), ShapeKind::RoundedRect, 0.1f);
    // The button sits on this object, so the frame has to catch the taps for the whole card.
    frame->raycastTarget = true;
    eng::Transform* card = frame->transform();
    // 14 smaller both ways, which leaves a rim of 7 units of the rarity colour around the body.
    eng::Image* body = K::Panel(card, "Body", K::kCentre, {0, 0}, {size.x - 14, size.y - 14}, look.palette.cardInk,
                                ShapeKind::RoundedRect, 0.09f);
    auto* button = card->gameObject()->AddComponent<eng::Button>();
    // The button tints the body, not the frame, so the rarity colour stays the same whatever state
    // the button is in.
    button->targetGraphic = body;
    // A card that cannot be chosen yet only darkens: its text stays readable while it slides in.
    button->colors.disabledColor = look.palette.disabledCard;

    eng::Image* icon = K::Panel(card, "Icon", K::kCentre, {-335, 40}, {220, 220}, look.palette.panelInk, ShapeKind::Circle);
    icon->gameObject()->AddComponent<WeaponIconView>();

    eng::RectTransform* starRow = K::Place(card, "Stars", K::kCentre, {-335, -128}, {240, 64});
    auto* stars = starRow->gameObject()->AddComponent<RarityStarControl>();
    // Three stars centred on the row: the offsets are -72, 0 and 72. The list keeps them from left
    // to right.
    for (int s = 0; s < 3; ++s)
        stars->starList.emplace_back(Star(starRow, "Star" + std::to_string(s), {(s - 1) * 72.0f, 0}, 60, look.palette.gold));

    // Both markers are made at the same spot in the card's upper right, so showing them together
    // would put one over the other.
    auto marker = [&](const std::string& name, const std::string& text, Color color) {
        eng::Image* badge = K::Panel(card, name, K::kCentre, {332, 134}, {280, 64}, color, ShapeKind::RoundedRect, 0.5f);
        K::Label(badge->transform(), "Label", text, K::kCentre, {0, 0}, {268, 64}, 31, look.palette.darkText, TextAlign::Center,
                 true, 0);
        return badge->gameObject();
    };

    auto* element = card->gameObject()->AddComponent<LevelupItemElement>();
    element->button = button;
    element->iconImage = icon;
    element->rarityFrame = frame;
    element->starControl = stars;
    // The position in itemType is what tells the markers apart: 0 is the new weapon, 1 the
    // upgrade. Keep this order.
    element->itemType.emplace_back(marker("NewMarker", "NEW WEAPON", look.palette.gold));
    element->itemType.emplace_back(marker("UpgradeMarker", "UPGRADE", look.palette.teal));
    element->targetWeaponText =
        K::Label(card, "WeaponName", "", K::kCentre, {0, 134}, {370, 70}, 46, look.palette.white, TextAlign::Left, true, 3);
    element->nameText = K::Label(card, "Title", "", K::kCentre, {150, 62}, {640, 64}, 46, look.palette.gold, TextAlign::Left, true, 3);
    element->descriptionText =
        K::Label(card, "Description", "", K::kCentre, {150, -78}, {640, 190}, 38, look.palette.white, TextAlign::Left, false, 2);
    element->descriptionText->wordWrap = true;
    // This box spans 96 down to -164 around the card's centre and so lies over both the title and
    // the normal description. Text should stand either here or in those two, not in both.
    element->descriptBig =
        K::Label(card, "DescriptionBig", "", K::kCentre, {150, -34}, {640, 260}, 44, look.palette.white, TextAlign::Left, false, 2);
    element->descriptBig->wordWrap = true;
    return element;
}

void BuildLevelupScreen(LevelupEventControl* screen, const EventScreenValues& values, const ScreenLook& look) {
    eng::Canvas* canvas = K::MakeCanvas("LevelupScreen", kLevelupOrder);
    eng::Transform* root = canvas->transform();
    K::Cover(root, look.palette.ink.WithAlpha(0.9f));
    eng::RectTransform* col = K::Column(root);
    K::Label(col, "Title", "LEVEL UP!", K::kCentre, {0, 830}, {1040, 160}, 118, look.palette.gold, TextAlign::Center, true, 7);
    K::Label(col, "LevelCaption", "LEVEL", K::kCentre, {-100, 702}, {240, 90}, 54, look.palette.muted, TextAlign::Right, true, 3);
    screen->levelText =
        K::Label(col, "Level", "1", K::kCentre, {140, 702}, {220, 96}, 76, look.palette.white, TextAlign::Left, true, 4);

    // Card centres from top to bottom. They are 410 apart and a card is 380 high, which leaves 30
    // between neighbours.
    const float rows[3] = {440, 30, -380};
    // One sound object under the canvas root serves all three cards, so the cards need no cue of
    // their own.
    eng::GameObject* select = eng::GameObject::Create("CardSound");
    select->transform()->SetParent(root, false);
    PlaySoundEventControl* selectCue = Cue(select, look.cardSelectSE);
    // The handlers outlive this function, so they capture these handles by value instead of raw
    // pointers and do nothing when the target is gone.
    eng::Ref<LevelupEventControl> self = screen;
    eng::Ref<PlaySoundEventControl> cueRef = selectCue;
    for (int i = 0; i < 3; ++i) {
        LevelupItemElement* card = BuildCard(col, i, rows[i], look);
        // The index is captured by value and is the card's place in screen->elements, so EventEnd
        // receives 0 to 2 from top to bottom. The order of the elements and this index must stay
        // in step.
        card->button->onClick += [self, cueRef, i] {
            if (cueRef) cueRef->Play();
            if (self) self->EventEnd(i);
        };
        // Cards start locked and ignore taps until something makes them interactable, which keeps
        // an early tap from choosing one.
        card->button->SetInteractable(false);
        screen->elements.emplace_back(card);
    }

    eng::Button* reroll =
        K::Button(col, "Reroll", "REROLL", K::kCentre, {0, -688}, {460, 124}, look.palette.rerollButton, 56);
    PlaySoundEventControl* rerollCue = Cue(reroll->gameObject(), look.buttonSE);
    eng::Ref<PlaySoundEventControl> rerollCueRef = rerollCue;
    // Rerolling goes back to the controller and does not close the screen from here; the sound is
    // played first.
    reroll->onClick += [self, rerollCueRef] {
        if (rerollCueRef) rerollCueRef->Play();
        if (self) self->RerollAction();
    };
    // Locked at first like the cards. The controller reaches it through rerollButton.
    reroll->SetInteractable(false);
    screen->rerollButton = reroll;

    screen->canvas = canvas;
    // Without a table from the caller the one stored under "main" is used.
    screen->lootTable = values.lootTable ? values.lootTable : eng::DataAssets::Get<LevelUpLootTable>("main");
    screen->levelupSE = values.levelupSE ? values.levelupSE : look.levelupSE;
    // Switched off last, once everything is created and wired. The controller keeps the canvas and
    // can show it.
    canvas->gameObject()->SetActive(false);
}

// ---- result screens -----------------------------------------------------------------------------

// The title's drop-in: it falls into place with a bounce, and its end gives the screen's next signal.
eng::Animator* TitleDropIn(eng::RectTransform* holder, ResultEventControl* screen) {
    auto* anim = holder->gameObject()->AddComponent<eng::Animator>();
    // The resting height is taken from the holder before it is moved at the end of this function.
    // Reading it later would make the raised position the resting one.
    const float restY = holder->anchoredPosition().y;
    eng::Ref<eng::RectTransform> rect = holder;
    eng::Animator::State& drop = anim->AddState("DropIn", kTitleDropSeconds, false);
    // At t = 0 the bounce gives 0 and the title stands the full 700 above its place; at t = 1 it
    // gives 1 and the offset is 0. With a resting height of -230 it falls from 470 to -230. The
    // limit of 1 keeps a late frame from running past the end of the curve.
    drop.onUpdate = [rect, restY](float t) {
        if (eng::RectTransform* r = rect.Get())
            r->SetAnchoredPosition({0, restY + kTitleDrop * (1.0f - eng::Evaluate(eng::Ease::OutBounce, std::min(t, 1.0f)))});
    };
    eng::Ref<ResultEventControl> self = screen;
    // The end of the drop calls ForNext on the controller, so the result sequence goes on only
    // when this state has played out.
    anim->AddEvent("DropIn", 1.0f, [self] {
        if (self) self->ForNext();
    }, "ForNext");
    // Until the screen shows, the title waits above its place.
    holder->SetAnchoredPosition({0, restY + kTitleDrop});
    return anim;
}

// Lays out one result screen for either outcome; title, tagline, colour and sound come from the
// result look. The controller is taken as the base type both outcomes share, and the title's
// animator is returned so the caller can start the drop.
eng::Animator* BuildResultScreen(ResultEventControl* screen, const char* name, const ResultScreenLook& result,
                                 const ScreenLook& look) {
    eng::Canvas* canvas = K::MakeCanvas(name, kResultOrder);
    eng::Transform* root = canvas->transform();
    K::Cover(root, look.palette.ink.WithAlpha(0.72f));
    eng::RectTransform* col = K::Column(root);

    // Title and tagline share this holder, so animating it moves both together.
    eng::RectTransform* titleHolder = K::Place(col, "TitleDrop", K::kTop, {0, -230}, {1040, 200});
    K::Label(titleHolder, "Title", result.title, K::kCentre, {0, 0}, {1040, 200}, 140, result.color, TextAlign::Center,
             true, 8);
    K::Label(titleHolder, "Tagline", result.tagline, K::kCentre, {0, -125}, {1000, 70}, 46, look.palette.white, TextAlign::Center,
             false, 3);
    eng::Animator* anim = TitleDropIn(titleHolder, screen);

    // The panel waits at the controller's hidden height. It is passed on as baseFrame, so the
    // controller can bring it into view.
    eng::Image* panel = K::Panel(col, "ResultPanel", K::kTop, {0, ResultEventControl::kPanelHiddenY}, {960, 1000},
                                 look.palette.panelInk.WithAlpha(0.97f), ShapeKind::RoundedRect, 0.06f);
    eng::Transform* p = panel->transform();
    K::Panel(p, "Edge", K::kCentre, {0, 0}, {960, 1000}, result.color.WithAlpha(0.22f), ShapeKind::RoundedRect, 0.06f);
    // 16 smaller than the panel both ways, so an 8 unit edge in the result's colour shows around
    // it.
    K::Panel(p, "Inner", K::kCentre, {0, 0}, {944, 984}, look.palette.panelInk, ShapeKind::RoundedRect, 0.06f);
    const char* labels[5] = {"TIME", "WPM", "ACCURACY", "BEST WEAPON", "COINS"};
    // Filled in the order of the labels, and the wiring below picks the values by index. A new or
    // moved row has to change the labels, this array and that wiring together.
    eng::Text* values[5] = {};
    for (int i = 0; i < 5; ++i) {
        // Rows step down by 165 from 385, so the fifth lies at -275. Its label is then at -231 and
        // its value at -301, which leaves the space below for the return button at -418.
        float y = 385 - i * 165.0f;
        K::Label(p, std::string(labels[i]) + "Label", labels[i], K::kCentre, {0, y + 44}, {880, 56}, 38, look.palette.muted,
                 TextAlign::Center, true, 0);
        // The accuracy and the weapon's name with its figure run longest.
        const float size = (i == 2 || i == 3) ? 52.0f : 62.0f;
        values[i] = K::Label(p, std::string(labels[i]) + "Value", "", K::kCentre, {0, y - 26}, {900, 84}, size, look.palette.white,
                             TextAlign::Center, true, 3);
    }
    eng::Button* back = K::Button(p, "ReturnButton", "PLAY AGAIN", K::kCentre, {0, -418}, {560, 124},
                                  look.palette.returnButton, 58);
    PlaySoundEventControl* backCue = Cue(back->gameObject(), look.buttonSE);
    eng::Ref<PlaySoundEventControl> backCueRef = backCue;
    // The handler needs no handle to the screen, since it reloads the whole scene through the game
    // manager.
    back->onClick += [backCueRef] {
        if (backCueRef) backCueRef->Play();
        GameManager::Instance()->ReloadScene();
    };
    // The button stays locked through the title and panel animation until it is made interactable.
    back->SetInteractable(false);
    // The canvas is switched off before this function returns, so the cue gets no first frame yet.
    // It sounds when the screen is first shown.
    Cue(canvas->gameObject(), result.sound, true);

    screen->canvas = canvas->gameObject();
    screen->baseFrame = eng::RectTransform::Of(panel->gameObject());
    screen->playTimeValue = values[0];
    screen->WPMValue = values[1];
    screen->accuracyValue = values[2];
    screen->bestWeaponValue = values[3];
    screen->coinValue = values[4];
    screen->returnButton = back;
    canvas->gameObject()->SetActive(false);
    return anim;
}

// ---- player's display ---------------------------------------------------------------------------

// A horizontal gauge: a track of `trackColor` with a fill of `fill` the slider stretches.
eng::Slider* Gauge(eng::Transform* parent, const std::string& name, Vec2 pos, Vec2 size, Color fill, Color trackColor) {
    // Three nested parts: the track, an area inset by 5 so a rim of the track stays visible, and
    // the fill inside it. The slider stretches the fill within the area, so a full gauge still
    // keeps its rim.
    eng::Image* track = K::Panel(parent, name, K::kTopLeft, pos, size, trackColor, ShapeKind::RoundedRect, 0.5f);
    eng::RectTransform* area = K::Stretch(track->transform(), "FillArea", 5);
    eng::RectTransform* fillRect = K::Stretch(area, "Fill");
    auto* img = fillRect->gameObject()->AddComponent<eng::Image>();
    img->color = fill;
    img->shape = eng::Shape{ShapeKind::RoundedRect};
    img->shape.roundness = 0.5f;
    img->raycastTarget = false;
    auto* slider = track->gameObject()->AddComponent<eng::Slider>();
    // The slider is a display and takes no input. Without a transition, being locked does not tint
    // its colours.
    slider->transition = eng::Selectable::Transition::None;
    slider->SetInteractable(false);
    slider->SetFillRect(fillRect);
    return slider;
}

// Builds a slot in its empty state: the empty frame is visible, while icon, kill gauge, stars and
// upgrade badge are switched off. The parts are handed to the element, which can switch them on
// when a weapon fills the slot.
WeaponListElement* BuildSlot(eng::Transform* parent, int index, Vec2 pos, int stars, const ScreenPalette& palette) {
    eng::Image* bg = K::Panel(parent, "Slot" + std::to_string(index), K::kTopLeft, pos, {116, 116},
                              palette.slot, ShapeKind::RoundedRect, 0.22f);
    eng::Transform* slot = bg->transform();
    auto* element = slot->gameObject()->AddComponent<WeaponListElement>();
    element->emptyFrame = K::Panel(slot, "Empty", K::kCentre, {0, 0}, {92, 92}, palette.emptySlot,
                                   ShapeKind::RoundedRect, 0.2f)
                              ->gameObject();
    eng::Image* icon = K::Panel(slot, "Icon", K::kCentre, {0, 4}, {98, 98}, palette.panelInk, ShapeKind::Circle);
    icon->gameObject()->AddComponent<WeaponIconView>();
    icon->gameObject()->SetActive(false);
    element->iconImage = icon;

    eng::Slider* kills = Gauge(slot, "KillGauge", {8, -106}, {100, 10}, palette.gold, palette.gaugeTrack);
    kills->gameObject()->SetActive(false);
    element->killGauge = kills;

    for (int s = 0; s < stars; ++s) {
        // Centres any number of stars on the slot, 30 apart: three stand at -30, 0 and 30, two at
        // -15 and 15. The division by 2.0f keeps the half step that whole numbers would lose.
        float x = (s - (stars - 1) / 2.0f) * 30.0f;
        eng::GameObject* star = Star(slot, "EvolutionStar" + std::to_string(s), {x, -48}, 28, palette.gold);
        star->SetActive(false);
        element->EvolutionCountStar.emplace_back(star);
    }
    eng::Image* badge = K::Panel(slot, "UpgradeBadge", K::kCentre, {42, 42}, {46, 46}, palette.gold, ShapeKind::Circle);
    element->upgradeCount =
        K::Label(badge->transform(), "Count", "0", K::kCentre, {0, 0}, {46, 46}, 30, palette.darkText, TextAlign::Center, true, 0);
    // The badge itself is switched off, which hides its count text too, as that is its child.
    badge->gameObject()->SetActive(false);
    return element;
}

void BuildHud(EventScreens& out, const EventScreenValues& values, const ScreenLook& look) {
    eng::Canvas* canvas = K::MakeCanvas("PlayerUI", kHudOrder);
    eng::Transform* root = canvas->transform();
    eng::RectTransform* col = K::Column(root);
    // The pivot in the middle of the top edge hangs the band from the top of the column, 12 units
    // down, whatever its height.
    eng::RectTransform* band = K::Place(col, "TopBand", K::kTop, {0, -12}, {1060, 330}, {0.5f, 1.0f});
    K::Panel(band, "Backdrop", K::kCentre, {0, 0}, {1060, 330}, look.palette.ink.WithAlpha(0.6f), ShapeKind::RoundedRect, 0.12f);

    // Level badge at the left, the two gauges and the run timer beside it, the weapon slots below.
    eng::Image* badge = K::Panel(band, "LevelBadge", K::kTopLeft, {96, -96}, {156, 156}, look.palette.levelBadge,
                                 ShapeKind::Circle);
    eng::Image* ring = K::Panel(badge->transform(), "Ring", K::kCentre, {0, 0}, {156, 156}, look.palette.gold, ShapeKind::Ring);
    ring->shape.thickness = 0.08f;
    K::Label(badge->transform(), "Caption", "LV", K::kCentre, {0, 40}, {120, 40}, 32, look.palette.muted, TextAlign::Center, true, 0);
    eng::Text* levelText =
        K::Label(badge->transform(), "Level", "1", K::kCentre, {0, -12}, {150, 80}, 66, look.palette.white, TextAlign::Center, true, 3);

    K::Label(band, "ExpCaption", "EXP", K::kTopLeft, {232, -72}, {100, 44}, 34, look.palette.teal, TextAlign::Left, true, 0);
    eng::Slider* exp = Gauge(band, "ExpGauge", {662, -72}, {736, 40}, look.palette.teal, look.palette.gaugeTrack);
    auto* expGauge = exp->gameObject()->AddComponent<ExpGaugeControl>();
    // The number in the level badge is driven by the experience gauge, so the badge needs no
    // component of its own.
    expGauge->levelText = levelText;

    K::Label(band, "HealthCaption", "HP", K::kTopLeft, {232, -142}, {100, 44}, 34, look.palette.red, TextAlign::Left, true, 0);
    eng::Slider* health = Gauge(band, "HealthGauge", {546, -142}, {500, 46}, look.palette.red, look.palette.gaugeTrack);
    eng::Text* healthText = K::Label(health->transform(), "Value", "", K::kCentre, {0, 0}, {500, 46}, 34, look.palette.white,
                                     TextAlign::Center, true, 3);
    // The text is wired before the gauge's creation step reads the player into it.
    auto* healthGauge = health->gameObject()->AddComponent<HealthGaugeControl>();
    healthGauge->healthText = healthText;

    // Fills the gap to the right of the shorter health gauge; the experience gauge above runs
    // across the full width. The starting text stands until RemainTimer writes to it.
    eng::Text* timerText = K::Label(band, "RunTimer", "00:00", K::kTopLeft, {920, -142}, {230, 84}, 68, look.palette.white,
                                    TextAlign::Center, true, 4);
    auto* timer = timerText->gameObject()->AddComponent<RemainTimer>();

    // An empty rectangle at the band's upper left corner, so the slot positions below count from
    // that corner.
    eng::RectTransform* list = K::Place(band, "WeaponList", K::kTopLeft, {0, 0}, {0, 0});
    auto* weaponList = list->gameObject()->AddComponent<WeaponListControl>();
    // A negative count becomes zero and builds an empty list; the star count is treated the same
    // way below.
    const int slots = std::max(values.weaponSlots, 0);
    // Slots stand 134 apart starting at 244. Each is 116 wide, which leaves 18 between them.
    for (int i = 0; i < slots; ++i)
        weaponList->weaponLists.emplace_back(BuildSlot(list, i, {244 + i * 134.0f, -258}, std::max(values.evolutionStars, 0), look.palette));

    // The words of enemies walking in under the band are drawn below it.
    canvas->gameObject()->AddComponent<WordsClearOfHud>()->hud = band;

    // The caller gets the parts through the result struct; BuildEventScreens needs playerUI and
    // bossTimer from it for its last wiring steps, so the display is built first.
    out.playerUI = canvas->gameObject();
    out.expGauge = expGauge;
    out.healthGauge = healthGauge;
    out.bossTimer = timer;
    out.weaponList = weaponList;
}

PauseButtonControl* BuildPauseButton(const ScreenLook& look) {
    // Scaled by the height alone, so the keyboard's pixels convert to canvas units exactly.
    eng::Canvas* canvas = K::MakeCanvas("PauseCanvas", kPauseOrder, true);
    // Pivot and anchor are both the lower right corner, so the holder's bottom edge sits on the
    // canvas's bottom edge, 28 units in from the right.
    eng::RectTransform* holder = K::Place(canvas->transform(), "PauseButton", K::kBottomRight, {-28, 0}, {150, 170},
                                          {1.0f, 0.0f});
    eng::Button* button = K::Button(holder, "Button", "", K::kCentre, {0, 8}, {136, 136}, look.palette.pauseButton);
    // Replaces the shape the button helper gave; the two bars below draw the pause sign, so the
    // button's text is empty.
    button->gameObject()->GetComponent<eng::Image>()->shape = eng::Shape{ShapeKind::Circle};
    K::Panel(button->transform(), "BarLeft", K::kCentre, {-17, 0}, {20, 58}, look.palette.white, ShapeKind::RoundedRect, 0.3f);
    K::Panel(button->transform(), "BarRight", K::kCentre, {17, 0}, {20, 58}, look.palette.white, ShapeKind::RoundedRect, 0.3f);

    auto* pause = holder->gameObject()->AddComponent<PauseButtonControl>();
    pause->m_canvasScaler = canvas->gameObject()->GetComponent<eng::CanvasScaler>();
    // The control moves the holder, not the round button, so the button and its bars travel along.
    pause->rectTransform = holder;
    eng::Ref<PauseButtonControl> self = pause;
    button->onClick += [self] {
        if (self) self->OnClickPauseButton();
    };

    // While this button holds play, the field says so; taps on the banner pass through.
    eng::Canvas* markCanvas = K::MakeCanvas("PausedMark", kPauseOrder - 1);
    eng::Image* dim = K::Cover(markCanvas->transform(), look.palette.ink.WithAlpha(0.45f));
    // Lets taps through the dimmed field; otherwise the cover would catch them across the whole
    // screen.
    dim->raycastTarget = false;
    K::Label(K::Column(markCanvas->transform()), "Paused", "PAUSED", K::kCentre, {0, 120}, {900, 170}, 130, look.palette.white,
             TextAlign::Center, true, 7);
    pause->pausedMark = markCanvas->gameObject();
    markCanvas->gameObject()->SetActive(false);

    // The button is hidden until a screen controller that holds it switches it on; its banner is
    // on another canvas and is hidden separately above.
    holder->gameObject()->SetActive(false);
    return pause;
}

}  // namespace

EventScreens BuildEventScreens(eng::GameObject* managerObject, const EventScreenValues& values) {
    EventScreens out;
    // Without a manager there is nowhere to put the controllers, so nothing is built and the
    // result keeps its initial values.
    if (!managerObject) return out;
    // Loaded once and passed to every builder, so the screens share one palette and one set of
    // texts and sounds.
    const ScreenLook look = ScreenLook::Load();
    out.gamestart = ScreenOn<GameStartEventControl>(managerObject);
    out.levelup = ScreenOn<LevelupEventControl>(managerObject);
    // The evolution event gets a controller like the others, but no canvas is built for it here.
    out.evolution = ScreenOn<EvolutionEventControl>(managerObject);
    out.gameover = ScreenOn<GameOverEventControl>(managerObject);
    out.gameclear = ScreenOn<GameClearEventControl>(managerObject);

    BuildHud(out, values, look);
    // Has to exist before the three controllers below take their reference to it.
    out.pauseButton = BuildPauseButton(look);
    BuildStartScreen(out.gamestart, values, look);
    BuildLevelupScreen(out.levelup, values, look);
    out.gameoverTitle = BuildResultScreen(out.gameover, "GameOverScreen", look.gameOver, look);
    out.gameclearTitle = BuildResultScreen(out.gameclear, "GameClearScreen", look.gameClear, look);

    // Start and both result controllers get the pause button; the level-up and evolution
    // controllers are given none here.
    out.gamestart->pauseButton = out.pauseButton;
    out.gameover->pauseButton = out.pauseButton;
    out.gameclear->pauseButton = out.pauseButton;

    // The player is optional. When there is one, it gets the display's root object.
    if (values.player) values.player->playerUI = out.playerUI;
    if (GameManager* gm = managerObject->GetComponent<GameManager>()) {
        // A manager made before its screens took nothing at its creation; hand them over.
        gm->gamestart = out.gamestart;
        gm->levelup = out.levelup;
        gm->evolution = out.evolution;
        gm->gameover = out.gameover;
        gm->gameclear = out.gameclear;
        // The five screens above are overwritten in any case, while a timer the manager already
        // has is kept.
        if (!gm->bossTimer) gm->bossTimer = out.bossTimer;
    }
    return out;
}

}  // namespace game
