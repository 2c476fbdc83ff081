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

    U t1 = item.upgradeData1.upgradeType;
    U t2 = item.upgradeData2.upgradeType;
    if (kind) {
        std::string who = EnumName(*kind);
        c.Require(WeaponAnswers(*kind, t1, false), "upgradeData1.upgradeType",
                  "an upgrade that the " + who + " acts on, got " + EnumName(t1));
        c.Require(WeaponAnswers(*kind, t2, true), "upgradeData2.upgradeType",
                  "none or a second upgrade that the " + who + " acts on, got " + EnumName(t2));
    } else {
        c.Require(AnyWeaponAnswers(t1, false), "upgradeData1.upgradeType",
                  "an upgrade that some weapon acts on, got " + EnumName(t1));
        c.Require(AnyWeaponAnswers(t2, true), "upgradeData2.upgradeType",
                  "none, criticalDamage or criticalMulti, got " + EnumName(t2));
    }
}

}  // namespace game
