// The level-up lottery: draws the three cards of an offer from the loot table. New-weapon cards
// come first (three while the player holds one weapon, none to two at random with two to four,
// none with five or more), then upgrade cards for randomly picked owned weapons, by rarity
// weights. A reroll rejects what the offer it replaces held. The redraws are bounded: when the
// table runs out of distinct candidates the new-weapon draws stop early, the upgrade draws fill
// the rest, and what they cannot fill takes the table's dummy card.
#pragma once

#include <memory>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "core/LevelUpItem.h"
#include "core/LevelUpLootTable.h"

namespace game {

class LevelupLottery {
public:
    using Card = std::shared_ptr<LevelUpItem>;
    using Offer = std::vector<Card>;

    LevelupLottery() = delete;

    // Cards in one offer.
    static constexpr int kOfferSize = 3;
    // Draws tried for one card before the lottery gives that card up.
    static constexpr int kMaxDrawsPerCard = 1000;

    // Draws an offer for a player owning weapons of the kinds `owned` (in the player's order);
    // `previous` is the offer a reroll replaces, or null.
    static Offer Draw(const LevelUpLootTable& table, const std::vector<WeaponType>& owned, const Offer* previous);
    // How many new-weapon cards an offer starts with for a player owning `ownedCount` weapons.
    static int NewWeaponCount(int ownedCount);
    // The upgrade record the lottery uses for a weapon kind (its own, else the mana bullet's);
    // null when the table lacks both.
    static const LevelUpItemChildArray* GetWeaponLootTable(const LevelUpLootTable& table, WeaponType type);
};

}  // namespace game
