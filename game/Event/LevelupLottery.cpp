/*
 * Draws an offer by trial and rejection. Draw asks for a number of new weapons, then fills up with
 * upgrades, and passes over candidates already in the offer or in the one being rerolled. Before
 * each card an exhaustive check asks whether an acceptable candidate remains, and only then does a
 * bounded random loop look for it, so an exhausted table ends the phase at once instead of after a
 * thousand tries. What is still open goes to the dummy card.
 */
#include "Event/LevelupLottery.h"

#include <algorithm>
#include <optional>
#include <string>

#include "core/TemplateKinds.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace game {
namespace {

using Card = LevelupLottery::Card;
using Offer = LevelupLottery::Offer;

// An index drawn from 0 below `count`, kept inside the list whatever the generator hands out.
size_t DrawIndex(int32_t count) {
    // The list must not be empty: a count of 0 still gives index 0. Draw ensures this by testing
    // owned.empty() and AnyNewWeaponLeft before the draws that index those lists.
    int32_t i = eng::Random::Range(0, count);
    return static_cast<size_t>(std::clamp(i, 0, std::max(count - 1, 0)));
}

std::string WeaponNameOf(const std::string& weaponTemplate) {
    const eng::TemplateInfo* info = eng::Templates::Info(weaponTemplate);
    if (!info || !info->values.is_object()) return weaponTemplate;
    auto it = info->values.find("weaponName");
    return it != info->values.end() && it->is_string() ? it->get<std::string>() : weaponTemplate;
}

bool Holds(const Offer& offer, const LevelUpItem* card) {
    // Compares pointers, not contents: two separate cards with the same text count as different.
    return std::any_of(offer.begin(), offer.end(), [card](const Card& c) { return c.get() == card; });
}

bool HoldsKind(const Offer& offer, WeaponType kind) {
    // A card without a known weapon kind has an empty optional here, which equals no kind and so
    // blocks nothing.
    return std::any_of(offer.begin(), offer.end(), [kind](const Card& c) { return c && c->WeaponKind() == kind; });
}

bool Owns(const std::vector<WeaponType>& owned, WeaponType kind) {
    return std::find(owned.begin(), owned.end(), kind) != owned.end();
}

// Whether a rarity can come out of a draw from 0 below the total weight.
bool RarityReachable(const LevelUpLootTable& t, int rarity) {
    int64_t total = t.TotalWeight();
    if (total <= 0) return rarity == 3;  // every draw is 0, past both first weights
    int64_t w1 = t.lotteryProbability.size() > 0 ? t.lotteryProbability[0] : 0;
    int64_t w2 = t.lotteryProbability.size() > 1 ? t.lotteryProbability[1] : 0;
    if (rarity == 1) return w1 > 0;
    if (rarity == 2) return w2 > 0;
    // The third rarity takes what the first two weights leave: with a total of 100 and first
    // weights of 70 and 25, 5 remain and it can be drawn.
    return total - w1 - w2 > 0;
}

// The working state of one Draw call. It refers to the caller's table, owned list and previous
// offer without copying them, so it must not outlive the call; only the growing offer is its own.
struct Lottery {
    const LevelUpLootTable& table;
    const std::vector<WeaponType>& owned;
    const Offer* previous;
    Offer offer;

    bool NewWeaponAcceptable(const Card& card) const {
        if (!card) return false;
        std::optional<WeaponType> kind = card->WeaponKind();
        if (!kind) return false;
        // Must reject the same cards as the tests in DrawNewWeapon. If it accepted more, the draw
        // would spend all its attempts on candidates it can't take.
        return !HoldsKind(offer, *kind) && !Owns(owned, *kind) && !(previous && HoldsKind(*previous, *kind));
    }

    bool AnyNewWeaponLeft() const {
        return std::any_of(table.newWeaponList.begin(), table.newWeaponList.end(),
                           [this](const Card& c) { return NewWeaponAcceptable(c); });
    }

    bool UpgradeAcceptable(const LevelUpItem* card) const {
        return card && !Holds(offer, card) && !(previous && Holds(*previous, card));
    }

    bool AnyUpgradeLeft() const {
        for (WeaponType kind : owned) {
            const LevelUpItemChildArray* rec = LevelupLottery::GetWeaponLootTable(table, kind);
            if (!rec) {
                // A weapon without a record yields the dummy, which DrawUpgrade adds without a
                // duplicate test, so with a dummy set there is always something left to draw.
                if (table.dummy) return true;
                continue;
            }
            for (int rarity = 1; rarity <= 3; ++rarity) {
                // Cards of a rarity that no draw can reach don't count as left; otherwise the
                // random loop would search for them in vain.
                if (!RarityReachable(table, rarity)) continue;
                const auto& cards = rec->ItemsOfRarity(rarity);
                for (size_t i = 0; i < LevelUpLootTable::DrawableCount(cards.size()); ++i)
                    if (UpgradeAcceptable(cards[i].get())) return true;
            }
        }
        return false;
    }

    // One new-weapon card; false when none could be drawn.
    bool DrawNewWeapon() {
        const auto& list = table.newWeaponList;
        for (int attempt = 0; attempt < LevelupLottery::kMaxDrawsPerCard; ++attempt) {
            const Card& card = list[DrawIndex(static_cast<int32_t>(list.size()))];
            std::optional<WeaponType> kind = card ? card->WeaponKind() : std::nullopt;
            // A card whose weapon template is unknown could not give the player anything.
            if (!kind) continue;
            if (HoldsKind(offer, *kind)) {
                eng::Log("すでに抽選済み > " + WeaponNameOf(card->weapon));
                continue;
            }
            if (Owns(owned, *kind)) {
                eng::Log("すでに所持済み > " + WeaponNameOf(card->weapon));
                continue;
            }
            if (previous && HoldsKind(*previous, *kind)) {
                eng::Log("リロール意味なし");
                continue;
            }
            eng::Log("抽選武器 -> " + EnumName(*kind));
            offer.push_back(card);
            return true;
        }
        return false;
    }

    // One upgrade card (or the dummy for a weapon without a record); false when none could be drawn.
    bool DrawUpgrade() {
        const int32_t total = table.TotalWeight();
        for (int attempt = 0; attempt < LevelupLottery::kMaxDrawsPerCard; ++attempt) {
            // Each attempt picks weapon and rarity afresh, so a weapon with no cards of the drawn
            // rarity only costs that attempt. A kind listed twice in owned is twice as likely to
            // be picked.
            WeaponType kind = owned[DrawIndex(static_cast<int32_t>(owned.size()))];
            eng::Log("抽選対象 -> " + EnumName(kind));
            const LevelUpItemChildArray* rec = LevelupLottery::GetWeaponLootTable(table, kind);
            if (!rec) {
                if (!table.dummy) continue;
                offer.push_back(table.dummy);
                return true;
            }
            int32_t r = eng::Random::Range(0, total);
            eng::Log("レアリティ：{} / {}", r, total);
            const int rarity = table.RarityForDraw(r);
            const auto& cards = rec->ItemsOfRarity(rarity);
            if (cards.empty()) continue;
            const int32_t length = static_cast<int32_t>(cards.size());
            int32_t k = eng::Random::Range(0, length - 1);
            static constexpr const char* kStarLines[3] = {"☆１：最大値 / 抽選値 -> {} / {}",
                                                          "☆２：最大値 / 抽選値 -> {} / {}",
                                                          "☆３：最大値 / 抽選値 -> {} / {}"};
            eng::Log(fmt::format(fmt::runtime(kStarLines[rarity - 1]), length, k));
            const Card& card = cards[static_cast<size_t>(std::clamp(k, 0, length - 1))];
            if (!card) continue;
            if (Holds(offer, card.get())) {
                eng::Log("すでに抽選済み > " + card->name);
                continue;
            }
            if (previous && Holds(*previous, card.get())) {
                eng::Log("リロール意味なし");
                continue;
            }
            offer.push_back(card);
            return true;
        }
        return false;
    }

    // Completes the offer with the dummy card.
    void FillWithDummy() {
        // Without a dummy the offer stays short or even empty; the level-up screen blanks the
        // cards left over and closes when there are none.
        if (!table.dummy) {
            eng::LogError("level-up lottery: loot table \"{}\" has no dummy card; the offer keeps {} cards",
                          table.name, offer.size());
            return;
        }
        eng::LogWarning("level-up lottery: loot table \"{}\" has too few different cards; {} dummy cards complete "
                        "the offer",
                        table.name, LevelupLottery::kOfferSize - static_cast<int>(offer.size()));
        while (offer.size() < static_cast<size_t>(LevelupLottery::kOfferSize)) offer.push_back(table.dummy);
    }
};

}  // namespace

int LevelupLottery::NewWeaponCount(int ownedCount) {
    if (ownedCount == 1) return 3;
    // Two to four weapons give 0, 1 or 2 new cards, so at least one place is left for an upgrade.
    // Owning none falls through to 0, as does owning five or more.
    if (ownedCount >= 2 && ownedCount <= 4) return std::clamp(eng::Random::Range(0, 3), 0, 2);
    return 0;
}

const LevelUpItemChildArray* LevelupLottery::GetWeaponLootTable(const LevelUpLootTable& table, WeaponType type) {
    return table.UpgradeListFor(type);
}

LevelupLottery::Offer LevelupLottery::Draw(const LevelUpLootTable& table, const std::vector<WeaponType>& owned,
                                           const Offer* previous) {
    Lottery lot{table, owned, previous, {}};
    eng::Log("<color=red>関数開始</color>");
    const int n = static_cast<int>(owned.size());
    eng::Log("所持武器カウント -> {}", n);
    const int newCount = NewWeaponCount(n);
    eng::Log("抽選武器数 -> {}", newCount);
    eng::Log("<color=red>武器抽選開始</color>");
    while (static_cast<int>(lot.offer.size()) < newCount) {
        // The order matters: the check also guarantees that the list DrawNewWeapon indexes isn't
        // empty. Each successful draw adds one card, so the loop ends.
        if (!lot.AnyNewWeaponLeft() || !lot.DrawNewWeapon()) {
            // Upgrades take the places of the new weapons the table cannot offer.
            eng::LogWarning("level-up lottery: {} of {} new-weapon cards could be drawn", lot.offer.size(), newCount);
            break;
        }
    }

    eng::Log("<color=red>アイテム抽選開始</color>");
    while (lot.offer.size() < static_cast<size_t>(kOfferSize)) {
        // A player without weapons has nothing to upgrade, so the whole offer is made of dummy
        // cards. Otherwise dummies fill only the rest: two of them after one drawn card.
        if (owned.empty() || !lot.AnyUpgradeLeft() || !lot.DrawUpgrade()) {
            lot.FillWithDummy();
            break;
        }
    }
    return lot.offer;
}

}  // namespace game
