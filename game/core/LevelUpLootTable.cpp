#include "core/LevelUpLootTable.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

using Cards = std::vector<std::shared_ptr<LevelUpItem>>;

void ReadRecord(eng::DataReader& r, const char* key, std::optional<LevelUpItemChildArray>& out) {
    out.reset();
    if (!r.Has(key) || r.json().at(key).is_null()) return;  // no record: the lottery offers the dummy
    LevelUpItemChildArray a;
    r.ReadValue(r.json().at(key), r.Join(key), a);
    out = std::move(a);
}

void CheckNoEmptyEntries(const Cards& cards, const DataCheck& c, const std::string& key) {
    for (size_t i = 0; i < cards.size(); ++i)
        c.Require(cards[i] != nullptr, key + "[" + std::to_string(i) + "]", "the id of a levelup_items card");
}

// The cards of an array the lottery can draw: it never draws the last of two or more.
size_t DrawableCount(const Cards& cards) { return cards.size() <= 1 ? cards.size() : cards.size() - 1; }

// The weight of a rarity: entries 0 and 1 for rarities 1 and 2, all the others for rarity 3.
int64_t RarityWeight(const LevelUpLootTable& t, int rarity) {
    int64_t w[3] = {0, 0, 0};
    for (size_t i = 0; i < t.lotteryProbability.size(); ++i) w[std::min<size_t>(i, 2)] += t.lotteryProbability[i];
    return w[rarity - 1];
}

bool KindFitsRecord(WeaponType kind, WeaponType recordKind) {
    if (recordKind == WeaponType::manaBullet) return kind == WeaponType::manaBullet || kind == WeaponType::fireball;
    return kind == recordKind;
}

void CheckRecord(const LevelUpItemChildArray& rec, WeaponType recordKind, const LevelUpLootTable& t,
                 const DataCheck& c) {
    const char* field = LevelUpLootTable::UpgradeListField(recordKind);
    DataCheck rc = c.At(field);
    std::set<const LevelUpItem*> drawable;
    for (int rarity = 1; rarity <= 3; ++rarity) {
        std::string key = "rarity" + std::to_string(rarity) + "Items";
        const Cards& cards = rec.ItemsOfRarity(rarity);
        CheckNoEmptyEntries(cards, rc, key);
        if (RarityWeight(t, rarity) > 0) {
            rc.Require(!cards.empty(), key, "at least one card, since rarity " + std::to_string(rarity) + " has weight");
            for (size_t i = 0; i < DrawableCount(cards); ++i) drawable.insert(cards[i].get());
        }
        for (size_t i = 0; i < cards.size(); ++i) {
            std::string at = key + "[" + std::to_string(i) + "]";
            rc.Require(!cards[i]->IsNewWeapon(), at, "an upgrade card, got the new-weapon card \"" + cards[i]->name + "\"");
            if (auto kind = cards[i]->WeaponKind())
                rc.Require(KindFitsRecord(*kind, recordKind), at,
                           "a card for " + EnumName(recordKind) + ", got \"" + cards[i]->name + "\" for " + EnumName(*kind));
        }
    }
    // Three cards are drawn per level-up; fewer distinct ones leave the lottery drawing forever.
    rc.Require(drawable.size() >= 3, "", "at least three different cards that the lottery can draw (the last card of "
                                         "an array of two or more is never drawn), got " + std::to_string(drawable.size()));
}

}  // namespace

const std::vector<std::shared_ptr<LevelUpItem>>& LevelUpItemChildArray::ItemsOfRarity(int rarity) const {
    if (rarity <= 1) return rarity1Items;
    if (rarity == 2) return rarity2Items;
    return rarity3Items;
}

void LevelUpItemChildArray::Read(eng::DataReader& r, LevelUpItemChildArray& out) {
    r.Optional("rarity1Items", out.rarity1Items);
    r.Optional("rarity2Items", out.rarity2Items);
    r.Optional("rarity3Items", out.rarity3Items);
}

const char* LevelUpLootTable::UpgradeListField(WeaponType type) {
    switch (type) {
        case WeaponType::orbitOrb: return "orbitOrbUpgradeList";
        case WeaponType::familiarFairy: return "familiarFairyUpgradeList";
        case WeaponType::jacksField: return "jacksFieldUpgradeList";
        case WeaponType::pulseWave: return "pulseWaveUpgradeList";
        case WeaponType::comet: return "cometUpgradeList";
        case WeaponType::familiarWolf: return "familiarWolfUpgradeList";
        case WeaponType::windCutter: return "windCutterUpgradeList";
        case WeaponType::mineVolt: return "mineVoltUpgradeList";
        case WeaponType::tornadoTrap: return "tornadeTrapUpgradeList";
        default: return "bulletUpgradeList";  // the mana bullet, the fireball and anything else
    }
}

const LevelUpItemChildArray* LevelUpLootTable::UpgradeListFor(WeaponType type) const {
    const std::optional<LevelUpItemChildArray>* rec = nullptr;
    switch (type) {
        case WeaponType::orbitOrb: rec = &orbitOrbUpgradeList; break;
        case WeaponType::familiarFairy: rec = &familiarFairyUpgradeList; break;
        case WeaponType::jacksField: rec = &jacksFieldUpgradeList; break;
        case WeaponType::pulseWave: rec = &pulseWaveUpgradeList; break;
        case WeaponType::comet: rec = &cometUpgradeList; break;
        case WeaponType::familiarWolf: rec = &familiarWolfUpgradeList; break;
        case WeaponType::windCutter: rec = &windCutterUpgradeList; break;
        case WeaponType::mineVolt: rec = &mineVoltUpgradeList; break;
        case WeaponType::tornadoTrap: rec = &tornadeTrapUpgradeList; break;
        default: rec = &bulletUpgradeList; break;
    }
    return rec->has_value() ? &**rec : nullptr;
}

int32_t LevelUpLootTable::TotalWeight() const {
    int64_t sum = 0;
    for (int32_t w : lotteryProbability) sum += w;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int LevelUpLootTable::RarityForDraw(int32_t draw) const {
    int64_t w1 = lotteryProbability.size() > 0 ? lotteryProbability[0] : 0;
    int64_t w2 = lotteryProbability.size() > 1 ? lotteryProbability[1] : 0;
    if (draw < w1) return 1;
    if (draw < w1 + w2) return 2;
    return 3;
}

void LevelUpLootTable::Read(eng::DataReader& r, LevelUpLootTable& out) {
    r.Field("lotteryProbability", out.lotteryProbability);
    r.Field("newWeaponList", out.newWeaponList);
    ReadRecord(r, "bulletUpgradeList", out.bulletUpgradeList);
    ReadRecord(r, "orbitOrbUpgradeList", out.orbitOrbUpgradeList);
    ReadRecord(r, "familiarFairyUpgradeList", out.familiarFairyUpgradeList);
    ReadRecord(r, "jacksFieldUpgradeList", out.jacksFieldUpgradeList);
    ReadRecord(r, "pulseWaveUpgradeList", out.pulseWaveUpgradeList);
    ReadRecord(r, "cometUpgradeList", out.cometUpgradeList);
    ReadRecord(r, "familiarWolfUpgradeList", out.familiarWolfUpgradeList);
    ReadRecord(r, "windCutterUpgradeList", out.windCutterUpgradeList);
    ReadRecord(r, "mineVoltUpgradeList", out.mineVoltUpgradeList);
    ReadRecord(r, "tornadeTrapUpgradeList", out.tornadeTrapUpgradeList);
    r.Field("dummy", out.dummy);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()), TemplateCheck::IfRegistered);
}

void LevelUpLootTable::Check(const LevelUpLootTable& t, const DataCheck& c, TemplateCheck mode) {
    (void)mode;  // the cards check their own templates; kinds are compared wherever they are known
    const auto& w = t.lotteryProbability;
    c.Require(w.size() >= 3, "lotteryProbability", "at least three rarity weights, got " + std::to_string(w.size()));
    int64_t sum = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        c.Require(w[i] >= 0, "lotteryProbability[" + std::to_string(i) + "]", "a weight of 0 or more");
        sum += w[i];
    }
    c.Require(sum > 0 && sum <= INT32_MAX, "lotteryProbability", "weights with a positive sum");

    c.Require(!t.newWeaponList.empty(), "newWeaponList", "at least one new-weapon card");
    CheckNoEmptyEntries(t.newWeaponList, c, "newWeaponList");
    std::set<WeaponType> kinds;
    bool allKnown = true;
    for (size_t i = 0; i < t.newWeaponList.size(); ++i) {
        const auto& card = t.newWeaponList[i];
        c.Require(card->IsNewWeapon(), "newWeaponList[" + std::to_string(i) + "]",
                  "a new-weapon card, got \"" + card->name + "\" of item type " + EnumName(card->itemType));
        if (auto kind = card->WeaponKind()) kinds.insert(*kind); else allKnown = false;
    }
    // A player holding one weapon is offered three new weapons of three other kinds.
    if (allKnown)
        c.Require(kinds.size() >= 4, "newWeaponList", "new-weapon cards of at least four weapon kinds, got " +
                                                         std::to_string(kinds.size()));

    for (int k = 0; k < EnumCount<WeaponType>(); ++k) {
        auto kind = static_cast<WeaponType>(k);
        if (kind == WeaponType::fireball) continue;  // shares the mana bullet's record
        if (const LevelUpItemChildArray* rec = t.UpgradeListFor(kind)) CheckRecord(*rec, kind, t, c);
    }

    c.Require(t.dummy != nullptr, "dummy", "the id of a levelup_items card");
    c.Require(!t.dummy->IsNewWeapon(), "dummy", "an upgrade card, got the new-weapon card \"" + t.dummy->name + "\"");
}

}  // namespace game
