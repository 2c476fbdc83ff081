/*
 * Reads an evolution card from its data file and enforces the rules that depend on each upgrade's
 * type. Read fills the fields, names the card after its file and then runs Check, which throws at
 * the first broken rule. GameData::Load runs Check again once it has read all folders, and
 * EvolutionTree::Check uses WeaponApplies to match cards to weapon kinds.
 */
#include "core/EvolutionItem.h"

#include "core/TemplateKinds.h"
#include "core/WeaponParameter.h"

namespace game {

// An absent optional field keeps its default: kinetic, None or an empty template name. Whether
// those defaults suit the entry's type is left to EvolutionItem::Check.
void EvolutionItemUpgradeData::Read(eng::DataReader& r, EvolutionItemUpgradeData& out) {
    DataCheck::ReadEnum(r, "Type", out.Type);
    r.Field("Paramater", out.Paramater);
    DataCheck::OptionalEnum(r, "ElementType", out.ElementType);
    DataCheck::OptionalEnum(r, "AddEffectType", out.AddEffectType);
    r.Optional("AddEffect", out.AddEffect);
}

// EvolutionTree::Check refuses a card when this returns false for one of its upgrades, so for the
// other weapon kinds a tree accepts only cards with an empty upgrade list. A new upgrade for a
// weapon has to be listed here before a tree can use it.
bool EvolutionItem::WeaponApplies(WeaponType weapon, UpgradeType type) {
    using T = EvolutionUpgradeType;
    if (weapon == WeaponType::manaBullet)
        return type == T::extension || type == T::damage || type == T::chance || type == T::range ||
               type == T::attackCount;
    if (weapon == WeaponType::orbitOrb)
        return type == T::extension || type == T::damage || type == T::speed || type == T::duration;
    return false;  // the other kinds only count the step
}

void EvolutionItem::Read(eng::DataReader& r, EvolutionItem& out) {
    r.Field("itemID", out.itemID);
    r.Optional("Icon", out.Icon);
    r.Field("itemName", out.itemName);
    r.Field("description", out.description);
    r.Optional("upgradeData", out.upgradeData);
    // GameData looks cards up by this name, so it must equal the id they are loaded under.
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()), TemplateCheck::IfRegistered);
}

void EvolutionItem::Check(const EvolutionItem& item, const DataCheck& c, TemplateCheck mode) {
    using T = EvolutionUpgradeType;
    c.Require(!item.itemID.empty(), "itemID", "an identifier");
    c.Require(!item.itemName.empty(), "itemName", "a card title");
    c.Require(!item.description.empty(), "description", "a card text");
    for (size_t i = 0; i < item.upgradeData.size(); ++i) {
        const EvolutionItemUpgradeData& u = item.upgradeData[i];
        // Errors below carry the entry's index, as in "upgradeData[2].Paramater".
        DataCheck e = c.At("upgradeData", i);
        switch (u.Type) {
            case T::damage:
                // A new damage entry rolls P +- 3; below that a roll could heal.
                e.AtLeast("Paramater", u.Paramater, WeaponParameter::kDamageSpread);
                break;
            case T::chance: {
                e.Within("Paramater", u.Paramater, 0, 100);
                e.Require(u.AddEffectType != AddEffectType::None, "AddEffectType", "a status effect other than None");
                auto kind = TemplateKinds::CheckAddEffect(e, "AddEffect", u.AddEffect, mode);
                // Without a kind from the template check there is nothing to compare, and the
                // entry passes.
                if (kind)
                    e.Require(*kind == u.AddEffectType, "AddEffect",
                              "a status-effect template of kind " + EnumName(u.AddEffectType) + ", got \"" + u.AddEffect + "\" of kind " +
                                  EnumName(*kind));
                break;
            }
            case T::range:
            case T::speed:
            case T::duration:
                // Grows by P percent; -100 or less would leave nothing or turn it around.
                e.Above("Paramater", u.Paramater, -100);
                break;
            case T::attackCount:
                e.AtLeast("Paramater", u.Paramater, 0);
                break;
            // Covers none and extension. Which extension amounts are valid depends on the weapon,
            // which a card does not know, so EvolutionTree::Check tests them.
            default:
                e.Finite("Paramater", u.Paramater);
                break;
        }
    }
}

}  // namespace game
