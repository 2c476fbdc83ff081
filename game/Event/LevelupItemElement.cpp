/*
 * Turns one offer entry into what a card displays. SetItem picks between two layouts, new weapon
 * or upgrade, by switching objects on and off, then fills the texts, icon, stars and frame and
 * leaves the card shifted out, so SlideIn must follow for it to be seen in place. The stored entry
 * also decides whether the button may be enabled, which keeps a blank card from being chosen.
 */
#include "Event/LevelupItemElement.h"

#include <algorithm>

#include "Event/ChoiceCardMotion.h"
#include "Event/RarityStarControl.h"
#include "Event/WeaponIconView.h"
#include "core/TemplateKinds.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {
namespace {

void SetShown(const eng::Ref<eng::GameObject>& ref, bool on) {
    if (eng::GameObject* go = ref.Get()) go->SetActive(on);
}

// For a component the whole object it sits on is switched, so anything else on that object appears
// and disappears with it.
template <class T>
void SetShown(const eng::Ref<T>& ref, bool on) {
    if (T* c = ref.Get()) c->gameObject()->SetActive(on);
}

void SetText(const eng::Ref<eng::Text>& ref, const std::string& text) {
    if (eng::Text* t = ref.Get()) t->SetText(text);
}

// The display name a weapon template gives itself, without building it.
std::string WeaponNameOf(const std::string& weaponTemplate) {
    const eng::TemplateInfo* info = eng::Templates::Info(weaponTemplate);
    if (!info || !info->values.is_object()) return {};
    auto it = info->values.find("weaponName");
    return it != info->values.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void LevelupItemElement::SetItem(std::shared_ptr<LevelUpItem> item) {
    // Stored first because SetButtonInteract, called further down, reads it. A null entry makes
    // both the new-weapon and the upgrade conditions false, so neither layout is shown.
    levelupItem = std::move(item);
    const LevelUpItem* card = levelupItem.get();
    const bool isNew = card && card->IsNewWeapon();
    SetShown(itemType.size() > 0 ? itemType[0] : eng::Ref<eng::GameObject>(), card && isNew);
    SetShown(itemType.size() > 1 ? itemType[1] : eng::Ref<eng::GameObject>(), card && !isNew);
    SetShown(descriptBig, card && isNew);
    SetShown(nameText, card && !isNew);
    SetShown(descriptionText, card && !isNew);

    std::string weaponName = card ? WeaponNameOf(card->weapon) : std::string();
    // A new weapon whose template says no name still has one on its card.
    if (weaponName.empty() && isNew) weaponName = card->itemName;
    if (eng::Image* icon = iconImage.Get()) {
        if (auto* view = icon->GetComponent<WeaponIconView>()) {
            if (!card)
                view->Clear();
            else if (auto kind = TemplateKinds::WeaponTypeOf(card->weapon))
                view->Show(*kind);
            else
                view->ShowUnknown();
        }
    }
    SetText(targetWeaponText, weaponName);
    // Only the texts of the layout in use are written; the other body text may keep an old string,
    // which stays hidden with its object.
    if (card && !isNew) {
        SetText(nameText, card->itemName);
        SetText(descriptionText, card->description);
    } else {
        SetText(nameText, "");
        SetText(descriptBig, card ? card->description : std::string());
        if (!card) SetText(descriptionText, "");
    }
    if (RarityStarControl* stars = starControl.Get()) stars->SetRarity(card ? card->rarity : 0);
    if (eng::Image* frame = rarityFrame.Get()) frame->color = RarityColor(card ? card->rarity : 1);
    // Only a blank card touches the button here; enabling a filled one is left to the caller,
    // which does it after the reveal.
    if (!card) SetButtonInteract(false);

    ChoiceCardMotion::ShiftOut(eng::RectTransform::Of(gameObject()));
}

void LevelupItemElement::SlideIn() { ChoiceCardMotion::SlideIn(eng::RectTransform::Of(gameObject())); }

void LevelupItemElement::SetButtonInteract(bool on) {
    if (eng::Button* b = button.Get()) b->SetInteractable(on && levelupItem != nullptr);
}

bool LevelupItemElement::ButtonInteractable() const {
    eng::Button* b = button.Get();
    return b && b->IsInteractable();
}

eng::Color LevelupItemElement::RarityColor(int32_t rarity) {
    // The clamp makes 0 or a negative rarity use the colour of 1, and 7 the colour of 3, so the
    // default branch stands for 3 alone.
    switch (std::clamp(rarity, 1, 3)) {
        case 1: return eng::Color::Hex(0x8fa3c7);
        case 2: return eng::Color::Hex(0xb07cff);
        default: return eng::Color::Hex(0xffc53d);
    }
}

}  // namespace game
