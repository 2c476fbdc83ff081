#include "core/LevelUpItem.h"

#include "core/TemplateKinds.h"

namespace game {
namespace {

using U = LevelUpUpgradeType;

// Whether any weapon kind acts on the type in that slot, for cards whose weapon is not known yet.
bool AnyWeaponAnswers(U type, bool secondEntry) {
    for (int w = 0; w < EnumCount<WeaponType>(); ++w)
        if (LevelUpItem::WeaponAnswers(static_cast<WeaponType>(w), type, secondEntry)) return true;
    return false;
}

void CheckUpgrade(const LevelUpItemUpgradeData& u, const DataCheck& c, const std::string& key) {
    DataCheck e = c.At(key);
    if (LevelUpItem::IsMultiplying(u.upgradeType))
        e.Above("upgradeParamater", u.upgradeParamater, -1.0f);  // (1 + p) must keep the value above 0
    else
        e.Finite("upgradeParamater", u.upgradeParamater);
}

}  // namespace

void LevelUpItemUpgradeData::Read(eng::DataReader& r, LevelUpItemUpgradeData& out) {
    DataCheck::ReadEnum(r, "upgradeType", out.upgradeType);
    r.Field("upgradeParamater", out.upgradeParamater);
}

std::optional<WeaponType> LevelUpItem::WeaponKind() const { return TemplateKinds::WeaponTypeOf(weapon); }

bool LevelUpItem::IsMultiplying(UpgradeType type) {
    switch (type) {
        case U::lifeTime:
        case U::spinRate:
        case U::damage:
        case U::range:
        case U::criticalDamage:
        case U::attackRate:  // the comet multiplies its spawn rate; the fairy adds to its rate of fire
            return true;
        default:
            return false;
    }
}

bool LevelUpItem::WeaponAnswers(WeaponType weapon, UpgradeType type, bool secondEntry) {
    using W = WeaponType;
    if (secondEntry) {
        if (type == U::none) return true;
        return (weapon == W::manaBullet && type == U::criticalDamage) ||
               (weapon == W::pulseWave && type == U::criticalMulti);
    }
    switch (type) {
        case U::killCount:
        case U::damage:
            return true;  // the weapon base handles both for every kind
        case U::lifeTime:
            return weapon == W::familiarWolf || weapon == W::jacksField || weapon == W::orbitOrb ||
                   weapon == W::tornadoTrap;
        case U::spinRate:
            return weapon == W::tornadoTrap || weapon == W::windCutter;
        case U::range:
            return weapon == W::comet || weapon == W::familiarFairy || weapon == W::familiarWolf ||
                   weapon == W::jacksField || weapon == W::mineVolt || weapon == W::pulseWave ||
                   weapon == W::windCutter;
        case U::chance:
            return weapon == W::jacksField;
        case U::badStatusRate:
            return weapon == W::windCutter;
        case U::criticalChance:
            return weapon == W::manaBullet || weapon == W::pulseWave;
        case U::attackRate:
            return weapon == W::comet || weapon == W::familiarFairy;
        case U::unique:
            return weapon == W::mineVolt || weapon == W::orbitOrb;
        default:
            return false;  // none, hitArea, generateCount and the second-entry kinds
    }
}

bool LevelUpItem::AppliesNothing(UpgradeType type) {
    return type == U::none || type == U::hitArea || type == U::generateCount;
}

void LevelUpItem::Read(eng::DataReader& r, LevelUpItem& out) {
    DataCheck::ReadEnum(r, "itemType", out.itemType);
    r.Field("rarity", out.rarity);
    r.Field("itemName", out.itemName);
    r.Field("description", out.description);
    r.Field("weapon", out.weapon);
    // A new-weapon card applies no upgrade, so its entries may be left out.
    if (out.IsNewWeapon())
        r.Optional("upgradeData1", out.upgradeData1);
    else
        r.Field("upgradeData1", out.upgradeData1);
    r.Optional("upgradeData2", out.upgradeData2);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()), TemplateCheck::IfRegistered);
}

void LevelUpItem::Check(const LevelUpItem& item, const DataCheck& c, TemplateCheck mode) {
    c.WithinInt("rarity", item.rarity, 1, 3);
    c.Require(!item.description.empty(), "description", "a card text");
    if (!item.IsNewWeapon()) c.Require(!item.itemName.empty(), "itemName", "a card title");
    std::optional<WeaponType> kind = TemplateKinds::CheckWeapon(c, "weapon", item.weapon, mode);
    CheckUpgrade(item.upgradeData1, c, "upgradeData1");
    CheckUpgrade(item.upgradeData2, c, "upgradeData2");
    if (item.IsNewWeapon()) return;

    // The card's weapon kind acts on each entry; with the kind not known yet, some kind must.
    auto requireAnswered = [&](U type, bool second, const std::string& key, const std::string& what) {
        bool ok = kind ? WeaponAnswers(*kind, type, second) : AnyWeaponAnswers(type, second);
        c.Require(ok, key, what + (kind ? " that the " + EnumName(*kind) : std::string(" that some weapon")) +
                               " acts on, got " + EnumName(type));
    };
    // The weapon logs its "エラーアイテム" line for these and changes nothing; the level-up goes on.
    if (!AppliesNothing(item.upgradeData1.upgradeType))
        requireAnswered(item.upgradeData1.upgradeType, false, "upgradeData1.upgradeType", "an upgrade");
    requireAnswered(item.upgradeData2.upgradeType, true, "upgradeData2.upgradeType", "none or a second upgrade");
}

std::vector<std::string> LevelUpItem::Warnings(const LevelUpItem& item, const DataCheck& c) {
    std::vector<std::string> lines;
    if (!item.IsNewWeapon() && AppliesNothing(item.upgradeData1.upgradeType))
        lines.push_back(c.Warning("upgradeData1.upgradeType",
                                  EnumName(item.upgradeData1.upgradeType) +
                                      " is an upgrade no weapon applies: choosing the card changes nothing"));
    return lines;
}

}  // namespace game
