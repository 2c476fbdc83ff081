/*
 * Turns a spawn-table file into an EnemyGroupPack and refuses one that breaks its level, kind or
 * template rules. Read fills the fields, takes the name from the file's path and then runs Check,
 * which throws at a broken rule. CapForLevel later answers from the conditions read here.
 */
#include "Enemy/EnemyGroupPack.h"

#include <algorithm>

#include "core/TemplateKinds.h"

namespace game {

void EnemyCondition::Read(eng::DataReader& r, EnemyCondition& out) {
    r.Field("level", out.level);
    r.Field("maxCount", out.maxCount);
}

void EnemyGroup::Read(eng::DataReader& r, EnemyGroup& out) {
    r.Field("lowerLevel", out.lowerLevel);
    r.Field("upperLevel", out.upperLevel);
    r.Field("enemy", out.enemy);
}

std::optional<int32_t> EnemyGroupPack::CapForLevel(int32_t level) const {
    std::optional<int32_t> cap;
    // No early exit, so list order decides and not the highest level: with {1, 2} then {5, 4},
    // level 6 gives 4, but listed the other way round it gives 2.
    for (const auto& c : conditions)
        if (c.level <= level) cap = c.maxCount;
    return cap;
}

void EnemyGroupPack::Read(eng::DataReader& r, EnemyGroupPack& out) {
    DataCheck::ReadEnum(r, "EnemyType", out.EnemyType);
    r.Field("conditions", out.conditions);
    r.Field("groups", out.groups);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()), TemplateCheck::IfRegistered);
}

void EnemyGroupPack::Check(const EnemyGroupPack& p, const DataCheck& c, TemplateCheck mode) {
    c.Require(IsCountedEnemyType(p.EnemyType), "EnemyType",
              "a kind with a live counter (soldier, tank, covert, sniper, shatter, supporter or groupHead), got " +
                  EnumName(p.EnemyType));
    c.Require(!p.conditions.empty(), "conditions", "at least one condition");
    // Starts at the highest level allowed so that the loop can lower it to the smallest condition
    // level.
    int32_t first = kMaxLevel;
    for (size_t i = 0; i < p.conditions.size(); ++i) {
        DataCheck cc = c.At("conditions", i);
        cc.WithinInt("level", p.conditions[i].level, 1, kMaxLevel);
        cc.WithinInt("maxCount", p.conditions[i].maxCount, 1, kMaxLevel);
        first = std::min(first, p.conditions[i].level);
    }
    c.Require(!p.groups.empty(), "groups", "at least one entry");
    for (size_t i = 0; i < p.groups.size(); ++i) {
        const EnemyGroup& g = p.groups[i];
        DataCheck gc = c.At("groups", i);
        gc.WithinInt("lowerLevel", g.lowerLevel, 1, kMaxLevel);
        gc.WithinInt("upperLevel", g.upperLevel, 1, kMaxLevel);
        // Equal levels make an empty window: 5 to 5 would need 5 <= level < 5.
        gc.Require(g.lowerLevel < g.upperLevel, "upperLevel", "a level above lowerLevel (the upper level is excluded)");
        // Spawning a kind other than the table's would count it against the wrong live counter.
        if (auto kind = TemplateKinds::CheckEnemy(gc, "enemy", g.enemy, mode))
            gc.Require(*kind == p.EnemyType, "enemy",
                       "a " + EnumName(p.EnemyType) + " template, got \"" + g.enemy + "\" of kind " + EnumName(*kind));
    }
    // Once a condition admits the player's level, the spawner draws entries until one's window
    // holds that level, and no other table spawns meanwhile: every such level needs a window.
    for (int32_t level = first; level < kMaxLevel; ++level) {
        // With first at 1, windows 1 to 5 and 5 to 100 meet without a gap, while 1 to 5 and 6 to
        // 100 fail at level 5. The loop ends at 99, the highest level a window can hold, since
        // upperLevel is at most 100 and excluded.
        bool covered = std::any_of(p.groups.begin(), p.groups.end(), [&](const EnemyGroup& g) { return g.InWindow(level); });
        c.Require(covered, "groups",
                  "level windows covering every level from " + std::to_string(first) +
                      " (the first level a condition admits) to " + std::to_string(kMaxLevel - 1) + "; level " +
                      std::to_string(level) + " is in none");
    }
}

}  // namespace game
