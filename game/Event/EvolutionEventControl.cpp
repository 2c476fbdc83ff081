/*
 * Runs one evolution choice from offer to result. EventStart draws up to two open routes of the
 * tree, puts the next step of each on a card and starts the reveal; EventEnd takes the chosen
 * card's step, marks it acquired and hands it to the player. datas and offerRoutes_ are parallel
 * lists, and entry i of both belongs to card i. open_ is true only while a choice can be accepted.
 * When nothing can be offered or shown, EndWithoutStep closes the screen and resumes play instead.
 */
#include "Event/EvolutionEventControl.h"

#include <algorithm>
#include <functional>
#include <string>

#include "Event/ChoiceCardMotion.h"
#include "Event/WeaponIconView.h"
#include "Player/PlayerManager.h"
#include "core/GameManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

// The player in the scene, without creating one when there is none.
PlayerManager* FindPlayer() {
    if (PlayerManager::Existing()) return PlayerManager::Instance();
    return eng::World::Get().FindObjectOfType<PlayerManager>();
}

// The disc of a weapon icon that shows no weapon.
const eng::Color kBlankIcon = eng::Color::Hex(0x2a3356);

GameManager* FindGameManager() { return GameManager::Existing() ? GameManager::Instance() : nullptr; }

// The range check comes first, so an index outside the tree counts as closed and is never used to
// read it.
bool RouteOpen(const EvolutionTree& tree, int route) {
    return route >= 0 && static_cast<size_t>(route) < tree.tree.size() &&
           !tree.tree[static_cast<size_t>(route)].IsExhausted();
}

}  // namespace

void EvolutionEventControl::EventStart(std::shared_ptr<EvolutionTree> tree) {
    // A reveal left from an earlier event would slide the new cards and enable their buttons too
    // early.
    StopCoroutine(reveal_);
    evolutionTree = std::move(tree);
    datas.clear();
    offerRoutes_.clear();
    if (!evolutionTree || evolutionTree->OpenRouteCount() == 0) {
        eng::LogWarning("evolution screen: {} has no step left to offer; play resumes",
                        evolutionTree ? "tree \"" + evolutionTree->name + "\"" : std::string("no tree"));
        EndWithoutStep();
        return;
    }
    // Set before ShowWeapon, which looks up the name and icon by this kind.
    weaponType = evolutionTree->WeaponType;
    if (eng::Canvas* c = canvas.Get()) c->gameObject()->SetActive(true);
    ShowWeapon();
    open_ = true;
    // The buttons stay unusable until the cards are in, whatever the scene left them at.
    SetButtons(false);
    LotteryAction();
    if (datas.size() < 2)
        eng::LogWarning("evolution screen: tree \"{}\" has one open route left; one card is offered",
                        evolutionTree->name);
    FillCards();
    if (!AnyCardShown()) {
        // Nothing could be tapped, so the event would never end.
        eng::LogError("evolution screen: no card to show the offer on; play resumes without evolving");
        EndWithoutStep();
        return;
    }

    std::vector<std::function<void()>> slides;
    // Each callback holds its own reference to the card and looks it up again when it runs, since
    // the card may be gone by the time its turn comes.
    for (const auto& e : elements)
        slides.push_back([card = e] {
            if (EvolutionEventElement* c = card.Get()) c->SlideIn();
        });
    reveal_ = StartCoroutine(ChoiceCardMotion::Reveal(std::move(slides), waitIntaract,
                                                      [self = eng::Ref<EvolutionEventControl>(this)] {
                                                          // The reveal finishes long after this call, so the
                                                          // callback checks that the screen still exists and
                                                          // that its choice is still open before enabling
                                                          // anything.
                                                          if (self && self->open_) self->SetButtons(true);
                                                      }));
}

void EvolutionEventControl::EventEnd(int number) {
    if (!open_) {
        eng::LogWarning("evolution screen: card {} chosen while the screen is closed; ignored", number);
        return;
    }
    // A number outside the list, a missing card and a card without an offer all end as a null
    // step, which is ignored below while the screen stays open.
    EvolutionEventElement* card = number >= 0 && static_cast<size_t>(number) < elements.size()
                                      ? elements[static_cast<size_t>(number)].Get()
                                      : nullptr;
    // Held here: the step lives in the shared tree, which this keeps alive through the choice.
    std::shared_ptr<EvolutionData> step = card ? card->Data() : nullptr;
    if (!step) {
        eng::LogWarning("evolution screen: no card {} to choose; ignored", number);
        return;
    }
    // Closed before anything else happens, so a second choice arriving during the calls below is
    // turned away at the top.
    open_ = false;
    StopCoroutine(reveal_);
    step->IsAcquired = true;
    SetButtons(false);
    if (eng::Canvas* c = canvas.Get()) c->gameObject()->SetActive(false);
    // With a player present, play is not resumed here; EvolutionComplete receives the step
    // instead. The manager unpauses directly only when there is no player.
    if (PlayerManager* player = FindPlayer())
        player->EvolutionComplete(weaponType, *step);
    else if (GameManager* gm = FindGameManager())
        gm->GamePause(false);  // nobody else would resume play
    if (GameManager* gm = FindGameManager()) gm->eventType = GameManager::EventType::None;
}

void EvolutionEventControl::LotteryAction() {
    datas.clear();
    offerRoutes_.clear();
    if (!evolutionTree) return;
    // No route has index -1, so the first draw excludes nothing. The second excludes the first
    // result, so the two cards always come from different routes; with one open route it returns
    // -1 and a single card is offered.
    const int a = DrawRoute(-1);
    if (a < 0) return;
    Offer(a);
    const int b = DrawRoute(a);
    if (b >= 0) Offer(b);
}

int EvolutionEventControl::DrawRoute(int except) const {
    const EvolutionTree& tree = *evolutionTree;
    const int routes = static_cast<int>(tree.tree.size());
    // Drawn over all routes and drawn again on an exhausted one, so each open route is equally likely.
    for (int i = 0; i < kMaxRouteDraws; ++i) {
        // The upper bound is exclusive. With routes 0, 1 and 2 and route 1 exhausted, a roll of 1
        // is thrown away and 0 and 2 keep equal chances.
        int r = eng::Random::Range(0, routes);
        if (r != except && RouteOpen(tree, r)) return r;
    }
    // Only after a long run of bad draws: pick among the open routes directly.
    std::vector<int> open;
    for (int r = 0; r < routes; ++r)
        if (r != except && RouteOpen(tree, r)) open.push_back(r);
    // Reached with an empty list when every route is exhausted or excluded; callers take -1 as no
    // route.
    if (open.empty()) return -1;
    int k = eng::Random::Range(0, static_cast<int>(open.size()));
    return open[static_cast<size_t>(std::clamp(k, 0, static_cast<int>(open.size()) - 1))];
}

void EvolutionEventControl::Offer(int route) {
    EvolutionRoute& r = evolutionTree->tree[static_cast<size_t>(route)];
    EvolutionData* step = r.NextOpenStep();
    if (!step) return;
    // Shares the tree's ownership: the offer stays valid as long as it is held.
    datas.emplace_back(evolutionTree, step);
    // Added only together with an entry in datas, as a route without a step returned above;
    // FillCards relies on the two lists having the same length.
    offerRoutes_.push_back(route);
}

// Gives -1 for a card that has no offer, so a caller can ask about any index.
int EvolutionEventControl::OfferRoute(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= offerRoutes_.size()) return -1;
    return offerRoutes_[static_cast<size_t>(index)];
}

eng::Button* EvolutionEventControl::CardButton(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) return nullptr;
    EvolutionEventElement* card = elements[static_cast<size_t>(index)].Get();
    return card ? card->button.Get() : nullptr;
}

bool EvolutionEventControl::CardUsable(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= elements.size()) return false;
    EvolutionEventElement* card = elements[static_cast<size_t>(index)].Get();
    return card && card->ButtonInteractable();
}

void EvolutionEventControl::FillCards() {
    for (size_t i = 0; i < elements.size(); ++i) {
        EvolutionEventElement* card = elements[i].Get();
        if (!card) continue;
        // Cards beyond the offers are emptied, so none keeps a step from an earlier event that
        // EventEnd would then accept.
        if (i >= datas.size()) {
            card->SetItem(nullptr);
            continue;
        }
        EvolutionEventElement::RoutePlace where;
        where.route = offerRoutes_[i];
        // The step's position is its distance from the start of the route's array, so the pointer
        // in datas must point into that same array. For the third step of five, step is 2 and
        // steps is 5.
        const auto& steps = evolutionTree->tree[static_cast<size_t>(where.route)].route;
        where.steps = static_cast<int>(steps.size());
        where.step = static_cast<int>(datas[i].get() - steps.data());
        card->SetItem(datas[i], where);
    }
    if (datas.size() > elements.size())
        eng::LogWarning("evolution screen: {} steps offered on {} cards", datas.size(), elements.size());
}

// A card counts as shown only when it holds a step, which is also what EventEnd needs to accept
// it.
bool EvolutionEventControl::AnyCardShown() const {
    for (const auto& e : elements)
        if (EvolutionEventElement* card = e.Get(); card && card->Data()) return true;
    return false;
}

void EvolutionEventControl::SetButtons(bool on) {
    for (const auto& e : elements)
        if (EvolutionEventElement* card = e.Get()) card->SetButtonInteract(on);
}

void EvolutionEventControl::ShowWeapon() {
    PlayerManager* player = FindPlayer();
    if (eng::Text* t = weaponName.Get()) t->SetText(player ? player->GetWeaponName(weaponType) : std::string());
    eng::Image* icon = weaponIcon.Get();
    // The icon is drawn through the WeaponIconView on the image's object; without the image or
    // that component the icon is left as it is, though the name has already been set.
    WeaponIconView* view = icon ? icon->GetComponent<WeaponIconView>() : nullptr;
    if (!view) return;
    const std::string iconName = player ? player->GetWeaponIcon(weaponType) : std::string();
    if (iconName.empty()) {
        // The kind is not owned (or has no icon): an empty, neutral disc.
        view->Clear();
        icon->color = kBlankIcon;
    } else {
        view->ShowIcon(iconName);
    }
}

// Ends the event with no step acquired. It is also called before the screen was opened, so it must
// work from either state: it closes the choice, hides the canvas, and then does the unpausing and
// the eventType reset that would otherwise follow a choice.
void EvolutionEventControl::EndWithoutStep() {
    open_ = false;
    SetButtons(false);
    if (eng::Canvas* c = canvas.Get()) c->gameObject()->SetActive(false);
    if (GameManager* gm = FindGameManager()) {
        gm->GamePause(false);
        gm->eventType = GameManager::EventType::None;
    }
}

}  // namespace game
