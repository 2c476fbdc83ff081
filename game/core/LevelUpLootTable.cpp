/*
 * Reads a loot table from JSON, checks it, and answers which cards and which rarity a draw falls
 * on. The kRecords rows tie each weapon kind to its JSON field and its member, and reading,
 * lookup, placement checks and warnings all go through them. A bad card costs only its slot, which
 * stays in place as null with a line in leftOut, while a missing array or bad weights fail the
 * whole table. Read fills the slots first, then empties those whose card is misplaced, and checks
 * the weights last.
 */
#include "core/LevelUpLootTable.h"

#include <algorithm>
#include <set>

namespace game {
namespace {

using Cards = std::vector<std::shared_ptr<LevelUpItem>>;

// The authored upgrade records: the weapon kind each serves and its field in the file.
struct RecordField {
    WeaponType kind;
    const char* field;
    // A pointer to member, applied to a table with .* or ->*, so one static row serves every
    // table. The optional keeps a record that is absent apart from one that is present but empty.
    std::optional<LevelUpItemChildArray> LevelUpLootTable::*member;
};

constexpr RecordField kRecords[] = {
    {WeaponType::manaBullet, "bulletUpgradeList", &LevelUpLootTable::bulletUpgradeList},
    {WeaponType::orbitOrb, "orbitOrbUpgradeList", &LevelUpLootTable::orbitOrbUpgradeList},
    {WeaponType::familiarFairy, "familiarFairyUpgradeList", &LevelUpLootTable::familiarFairyUpgradeList},
    {WeaponType::jacksField, "jacksFieldUpgradeList", &LevelUpLootTable::jacksFieldUpgradeList},
    {WeaponType::pulseWave, "pulseWaveUpgradeList", &LevelUpLootTable::pulseWaveUpgradeList},
    {WeaponType::comet, "cometUpgradeList", &LevelUpLootTable::cometUpgradeList},
    {WeaponType::familiarWolf, "familiarWolfUpgradeList", &LevelUpLootTable::familiarWolfUpgradeList},
    {WeaponType::windCutter, "windCutterUpgradeList", &LevelUpLootTable::windCutterUpgradeList},
    {WeaponType::mineVolt, "mineVoltUpgradeList", &LevelUpLootTable::mineVoltUpgradeList},
    {WeaponType::tornadoTrap, "tornadeTrapUpgradeList", &LevelUpLootTable::tornadeTrapUpgradeList},
    {WeaponType::fireball, "fireballUpgradeList", &LevelUpLootTable::fireballUpgradeList},
};

// Null means that the kind has no row; UpgradeListFor and UpgradeListField then fall back to the
// bullet's record.
const RecordField* RecordOf(WeaponType kind) {
    for (const RecordField& r : kRecords)
        if (r.kind == kind) return &r;
    return nullptr;
}

std::string Slot(const std::string& key, size_t i) { return key + "[" + std::to_string(i) + "]"; }

std::string RarityKey(int rarity) { return "rarity" + std::to_string(rarity) + "Items"; }

// Reads one card id; a slot that names no card that loaded is left out (empty) with a line.
void ReadCard(const eng::DataReader& r, const nlohmann::json& v, const std::string& path,
              std::shared_ptr<LevelUpItem>& out, std::vector<std::string>& leftOut) {
    // An id that ReadValue refuses and one that leaves the pointer null both end in the catch
    // below, so either way the slot is empty and has one line.
    try {
        r.ReadValue(v, path, out);
        if (!out) throw eng::DataError(r.file(), path, "the id of a levelup_items card", eng::detail::Shown(v));
    } catch (const eng::DataError& e) {
        out.reset();
        leftOut.push_back(std::string(e.what()) + " (slot left out)");
    }
}

// Slots keep the file's positions: ["a", "bad", "c"] becomes a, null, c, with a line for index 1.
// Dropping the null would shift the indexes in later messages and could change which card stands
// last, the slot the lottery skips in arrays of two or more.
void ReadSlots(const eng::DataReader& r, const std::string& key, Cards& out, std::vector<std::string>& leftOut) {
    if (!r.Has(key) || !r.json().at(key).is_array()) r.Fail(key, "an array of levelup_items card ids", r.GotAt(key));
    const nlohmann::json& v = r.json().at(key);
    const std::string path = r.Join(key);
    out.assign(v.size(), nullptr);
    for (size_t i = 0; i < v.size(); ++i) ReadCard(r, v[i], Slot(path, i), out[i], leftOut);
}

// A missing or null key leaves no record, while an empty object gives a record with three empty
// arrays. For the fireball this matters: an empty record of its own still keeps UpgradeListFor
// from falling back to the bullet's.
void ReadRecord(const eng::DataReader& r, const char* key, std::optional<LevelUpItemChildArray>& out,
                std::vector<std::string>& leftOut) {
    out.reset();
    if (!r.Has(key) || r.json().at(key).is_null()) return;  // no record: the lottery offers the dummy
    eng::DataReader rec = r.Child(key);
    LevelUpItemChildArray a;
    for (int rarity = 1; rarity <= 3; ++rarity)
        if (rec.Has(RarityKey(rarity))) ReadSlots(rec, RarityKey(rarity), a.ItemsOfRarity(rarity), leftOut);
    out = std::move(a);
}

// The cards of an array the lottery can draw: it never draws the last of two or more.
// The weight of a rarity: entries 0 and 1 for rarities 1 and 2, all the others for rarity 3.
int64_t RarityWeight(const LevelUpLootTable& t, int rarity) {
    int64_t w[3] = {0, 0, 0};
    // Weights {70, 25, 4, 1} give 70, 25 and 5, the same split RarityForDraw makes.
    for (size_t i = 0; i < t.lotteryProbability.size(); ++i) w[std::min<size_t>(i, 2)] += t.lotteryProbability[i];
    return w[rarity - 1];
}

// The sharing goes one way: a fireball card fits the bullet's record, but a bullet card does not
// fit the fireball's.
bool KindFitsRecord(WeaponType kind, WeaponType recordKind) {
    // The bullet's record also serves the fireball when it has none of its own.
    if (recordKind == WeaponType::manaBullet) return kind == WeaponType::manaBullet || kind == WeaponType::fireball;
    return kind == recordKind;
}

}  // namespace

const Cards& LevelUpItemChildArray::ItemsOfRarity(int rarity) const {
    if (rarity <= 1) return rarity1Items;
    if (rarity == 2) return rarity2Items;
    return rarity3Items;
}

Cards& LevelUpItemChildArray::ItemsOfRarity(int rarity) {
    return const_cast<Cards&>(static_cast<const LevelUpItemChildArray*>(this)->ItemsOfRarity(rarity));
}

// Names the kind's own field, whether or not a table fills it. For a fireball without a record
// this is still "fireballUpgradeList", though UpgradeListFor then returns the bullet's cards.
const char* LevelUpLootTable::UpgradeListField(WeaponType type) {
    const RecordField* r = RecordOf(type);
    return r ? r->field : "bulletUpgradeList";
}

// The pointer leads into this table, so it must not outlive the table or a new Read into it. A
// comet without a record gets null, not the bullet's cards; the fallback is kept for the fireball
// and for kinds without a row.
const LevelUpItemChildArray* LevelUpLootTable::UpgradeListFor(WeaponType type) const {
    const RecordField* r = RecordOf(type);
    if (r && (this->*(r->member)).has_value()) return &*(this->*(r->member));
    // Kinds without a record of their own, and a fireball without one, draw the bullet's cards.
    if (!r || type == WeaponType::fireball) return bulletUpgradeList ? &*bulletUpgradeList : nullptr;
    return nullptr;
}

// Visits the records that are present, in kRecords order and without the fallback, so a bullet
// record that also serves the fireball comes up once.
void LevelUpLootTable::ForEachRecord(
    const std::function<void(const char* field, const LevelUpItemChildArray& record)>& f) const {
    for (const RecordField& r : kRecords)
        if ((this->*(r.member)).has_value()) f(r.field, *(this->*(r.member)));
}

int32_t LevelUpLootTable::TotalWeight() const {
    // Summed in 64 bits, since two large int32 weights could overflow. Check refuses sums above
    // INT32_MAX, so the cap below matters only for a table that has not passed it.
    int64_t sum = 0;
    for (int32_t w : lotteryProbability) sum += w;
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Expects a draw from 0 to TotalWeight() - 1. With weights {70, 25, 5}, draws 0 to 69 give rarity
// 1, 70 to 94 give rarity 2 and 95 to 99 give rarity 3. Missing weights count as 0.
int LevelUpLootTable::RarityForDraw(int32_t draw) const {
    int64_t w1 = lotteryProbability.size() > 0 ? lotteryProbability[0] : 0;
    int64_t w2 = lotteryProbability.size() > 1 ? lotteryProbability[1] : 0;
    if (draw < w1) return 1;
    if (draw < w1 + w2) return 2;
    return 3;
}

void LevelUpLootTable::Read(eng::DataReader& r, LevelUpLootTable& out) {
    out.leftOut.clear();
    r.Field("lotteryProbability", out.lotteryProbability);
    ReadSlots(r, "newWeaponList", out.newWeaponList, out.leftOut);
    for (const RecordField& rec : kRecords) ReadRecord(r, rec.field, out.*(rec.member), out.leftOut);
    if (!r.Has("dummy")) r.Fail("dummy", "the id of a levelup_items card", r.GotAt("dummy"));
    // The dummy must be read before LeaveOutMisplacedCards, which compares slots with it by
    // pointer to exempt it from the weapon kind rule.
    ReadCard(r, r.json().at("dummy"), r.Join("dummy"), out.dummy, out.leftOut);
    out.name = DataCheck::AssetName(r.file());
    DataCheck c(r.file());
    for (std::string& line : out.LeaveOutMisplacedCards(c, [](const LevelUpItem&) { return true; }))
        out.leftOut.push_back(std::move(line));
    // Reported before Check, which may throw, so the slot lines appear even when the weights fail
    // the table.
    for (const std::string& line : out.leftOut) eng::DataAssets::ReportError(line);
    Check(out, c);
}

void LevelUpLootTable::Check(const LevelUpLootTable& t, const DataCheck& c) {
    const auto& w = t.lotteryProbability;
    c.Require(w.size() >= 3, "lotteryProbability", "at least three rarity weights, got " + std::to_string(w.size()));
    int64_t sum = 0;
    for (size_t i = 0; i < w.size(); ++i) {
        // A negative weight would make the ranges in RarityForDraw overlap; a 0 only means that
        // its rarity is not drawn.
        c.Require(w[i] >= 0, Slot("lotteryProbability", i), "a weight of 0 or more");
        sum += w[i];
    }
    c.Require(sum > 0 && sum <= INT32_MAX, "lotteryProbability", "weights with a positive sum");
}

// Can be called repeatedly: emptied slots are skipped, so a later call with a stricter test
// reports only what it newly removes. The tests for a card form one else-if chain, so each removed
// slot gets a single line.
std::vector<std::string> LevelUpLootTable::LeaveOutMisplacedCards(const DataCheck& c,
                                                                  const std::function<bool(const LevelUpItem&)>& kept) {
    std::vector<std::string> lines;
    auto leave = [&](std::shared_ptr<LevelUpItem>& slot, const std::string& key, const std::string& expected) {
        lines.push_back(eng::DataError(c.file(), c.Join(key), expected).what() + std::string(" (slot left out)"));
        slot.reset();
    };
    const std::string passed = "a card that passed its own checks";
    for (size_t i = 0; i < newWeaponList.size(); ++i) {
        auto& card = newWeaponList[i];
        if (!card) continue;
        if (!kept(*card))
            leave(card, Slot("newWeaponList", i), passed);
        else if (!card->IsNewWeapon())
            leave(card, Slot("newWeaponList", i),
                  "a new-weapon card, got \"" + card->name + "\" of item type " + EnumName(card->itemType));
    }
    for (const RecordField& rec : kRecords) {
        auto& record = this->*(rec.member);
        if (!record) continue;
        for (int rarity = 1; rarity <= 3; ++rarity) {
            Cards& cards = record->ItemsOfRarity(rarity);
            for (size_t i = 0; i < cards.size(); ++i) {
                auto& card = cards[i];
                if (!card) continue;
                const std::string at = std::string(rec.field) + "." + Slot(RarityKey(rarity), i);
                // Empty while the weapon's template is not registered. The kind rule is then
                // skipped and the card stays, to be judged by a call made once the template is
                // known.
                std::optional<WeaponType> kind = card->WeaponKind();
                if (!kept(*card))
                    leave(card, at, passed);
                else if (card->IsNewWeapon())
                    leave(card, at, "an upgrade card, got the new-weapon card \"" + card->name + "\"");
                else if (kind && card != dummy && !KindFitsRecord(*kind, rec.kind))  // the dummy may fill any slot
                    leave(card, at, "a card for " + EnumName(rec.kind) + ", got \"" + card->name + "\" for " +
                                        EnumName(*kind));
            }
        }
    }
    if (dummy && !kept(*dummy))
        leave(dummy, "dummy", passed);
    else if (dummy && dummy->IsNewWeapon())
        leave(dummy, "dummy", "an upgrade card, got the new-weapon card \"" + dummy->name + "\"");
    return lines;
}

std::vector<std::string> LevelUpLootTable::Warnings(const LevelUpLootTable& t, const DataCheck& c) {
    std::vector<std::string> lines;
    std::set<WeaponType> kinds;
    // One card of unknown kind makes the count of kinds too low to rely on, so the first warning
    // is then held back.
    bool allKnown = true;
    for (const auto& card : t.newWeaponList) {
        if (!card) continue;
        if (auto kind = card->WeaponKind()) kinds.insert(*kind); else allKnown = false;
    }
    // A player holding one weapon is offered three new weapons of three other kinds.
    if (allKnown && kinds.size() < 4)
        lines.push_back(c.Warning("newWeaponList", "new-weapon cards of " + std::to_string(kinds.size()) +
                                                       " weapon kinds; with fewer than four, upgrades take the "
                                                       "places of the new weapons the lottery cannot offer"));

    // Every card the lottery can reach, in any record: the last slot of an array of two or more
    // is never drawn, so a card standing only there is never offered.
    std::set<const LevelUpItem*> reachable;
    // This pass must finish before the next one, because a card that stands last in one record may
    // be drawable in a later one. Rarity weights play no part here, so a slot in a rarity of
    // weight 0 still counts as reachable.
    t.ForEachRecord([&](const char*, const LevelUpItemChildArray& rec) {
        for (int rarity = 1; rarity <= 3; ++rarity) {
            const Cards& cards = rec.ItemsOfRarity(rarity);
            for (size_t i = 0; i < LevelUpLootTable::DrawableCount(cards.size()); ++i)
                if (cards[i]) reachable.insert(cards[i].get());
        }
    });

    t.ForEachRecord([&](const char* field, const LevelUpItemChildArray& rec) {
        DataCheck rc = c.At(field);
        // A set of pointers, so a card repeated across slots or rarities counts once towards the
        // three different cards an offer needs. Rarities of weight 0 add nothing.
        std::set<const LevelUpItem*> drawable;
        for (int rarity = 1; rarity <= 3; ++rarity) {
            const Cards& cards = rec.ItemsOfRarity(rarity);
            const std::string key = RarityKey(rarity);
            if (RarityWeight(t, rarity) > 0) {
                for (size_t i = 0; i < LevelUpLootTable::DrawableCount(cards.size()); ++i)
                    if (cards[i]) drawable.insert(cards[i].get());
                bool any = std::any_of(cards.begin(), cards.end(), [](const auto& card) { return card != nullptr; });
                if (!any)
                    lines.push_back(rc.Warning(key, "no card, though rarity " + std::to_string(rarity) +
                                                        " has weight; draws of it fall to the other cards or the dummy"));
            }
            // In [a, b, c] the card c is never drawn from this array, so it is reported unless it
            // is the dummy or is drawable elsewhere. A lone card is drawable and needs no test.
            if (cards.size() >= 2) {
                const auto& last = cards.back();
                if (last && last != t.dummy && !reachable.count(last.get()))
                    lines.push_back(rc.Warning(Slot(key, cards.size() - 1),
                                               "the card \"" + last->name + "\" stands only in the last slot of an "
                                               "array of two or more, which the lottery never draws; put it in a slot "
                                               "it draws as well, or the dummy card in this one"));
            }
        }
        // Three cards are drawn per level-up; the dummy stands in for the ones missing.
        if (drawable.size() < 3)
            lines.push_back(rc.Warning("", "only " + std::to_string(drawable.size()) +
                                               " different cards that the lottery can draw (the last card of an array "
                                               "of two or more is never drawn); the dummy card completes the offer"));
    });
    return lines;
}

}  // namespace game
