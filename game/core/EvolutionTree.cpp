/*
 * Keeps the routes a weapon kind can evolve along and tracks which steps are taken through flags
 * on the steps themselves. Read loads a tree and runs Check, which ensures that its cards suit the
 * weapon and that the routes cannot run out too early. During a run, NextOpenStep finds the step a
 * route offers, and FlagClear resets the flags for the next run.
 */
#include "core/EvolutionTree.h"

#include <algorithm>
#include <cmath>

namespace game {
namespace {

// Exact comparison is fine here, since a float holds these small whole numbers without rounding.
bool ExtensionKnown(WeaponType weapon, float p) {
    if (weapon == WeaponType::manaBullet) return p == 1 || p == 2 || p == 10;
    if (weapon == WeaponType::orbitOrb) return p == 1 || p == 11;
    return false;
}

// This text repeats the amounts in ExtensionKnown, so the two must change together. Only the mana
// bullet and the orbit orb get here, because WeaponApplies refuses extension for other kinds.
const char* ExtensionValues(WeaponType weapon) {
    return weapon == WeaponType::manaBullet ? "1, 2 or 10" : "1 or 11";
}

}  // namespace

void EvolutionData::Read(eng::DataReader& r, EvolutionData& out) {
    out.IsAcquired = false;
    r.Field("evoItem", out.evoItem);
}

// The pointer refers into the route's vector, so adding or removing steps can invalidate it.
// Marking the returned step as taken keeps the taken steps a prefix.
EvolutionData* EvolutionRoute::NextOpenStep() {
    for (auto& step : route)
        if (!step.IsAcquired) return &step;
    return nullptr;
}

// An empty route counts as exhausted, since all_of is true for an empty range; Check refuses such
// routes.
bool EvolutionRoute::IsExhausted() const {
    return std::all_of(route.begin(), route.end(), [](const EvolutionData& d) { return d.IsAcquired; });
}

void EvolutionRoute::Read(eng::DataReader& r, EvolutionRoute& out) { r.Field("route", out.route); }

// The flags live in the tree object, so everyone holding the same shared tree sees them cleared.
void EvolutionTree::FlagClear() {
    for (auto& r : tree)
        for (auto& step : r.route) step.IsAcquired = false;
}

int EvolutionTree::OpenRouteCount() const {
    return static_cast<int>(std::count_if(tree.begin(), tree.end(), [](const EvolutionRoute& r) { return !r.IsExhausted(); }));
}

void EvolutionTree::Read(eng::DataReader& r, EvolutionTree& out) {
    DataCheck::ReadEnum(r, "WeaponType", out.WeaponType);
    r.Field("tree", out.tree);
    out.name = DataCheck::AssetName(r.file());
    Check(out, DataCheck(r.file()));
}

void EvolutionTree::Check(const EvolutionTree& t, const DataCheck& c) {
    std::vector<size_t> lengths;
    for (size_t i = 0; i < t.tree.size(); ++i) {
        DataCheck rc = c.At("tree", i);
        const auto& steps = t.tree[i].route;
        rc.Require(!steps.empty(), "route", "at least one step");
        lengths.push_back(steps.size());
        for (size_t s = 0; s < steps.size(); ++s) {
            DataCheck sc = rc.At("route", s);
            const auto& item = steps[s].evoItem;
            // Has to come before the loop, which dereferences the card; a null one throws here.
            sc.Require(item != nullptr, "evoItem", "the id of an evolution_items card");
            for (size_t u = 0; u < item->upgradeData.size(); ++u) {
                const EvolutionItemUpgradeData& e = item->upgradeData[u];
                std::string at = "upgradeData[" + std::to_string(u) + "]";
                sc.Require(EvolutionItem::WeaponApplies(t.WeaponType, e.Type), "evoItem",
                           "a card whose upgrades the " + EnumName(t.WeaponType) + " applies, got \"" + item->name +
                               "\" with " + at + " of Type " + EnumName(e.Type));
                if (e.Type == EvolutionUpgradeType::extension)
                    sc.Require(ExtensionKnown(t.WeaponType, e.Paramater), "evoItem",
                               "a card whose extension amounts the " + EnumName(t.WeaponType) + " knows (" +
                                   ExtensionValues(t.WeaponType) + "), got \"" + item->name + "\" with " + at +
                                   " of Paramater " + std::to_string(e.Paramater));
            }
        }
    }
    // Every evolution offers the next steps of two different routes. Even if earlier choices
    // used up the shortest routes, two must stay open through the weapon's last step.
    std::sort(lengths.begin(), lengths.end());
    // Two of the three steps are already spent when the last choice is offered, so the budget is
    // 2. Route lengths 1, 1 and 3 allow two exhausted routes and thus need four routes, so that
    // tree fails. Two routes of length 3 exhaust none and pass.
    size_t budget = kEvolutionSteps - 1, spent = 0, exhausted = 0;
    for (size_t len : lengths) {
        // With lengths in ascending order, taking the shortest first gives the largest number of
        // routes that can be used up, and once one does not fit, no later one can.
        if (spent + len > budget) break;
        spent += len;
        ++exhausted;
    }
    c.Require(t.tree.size() >= exhausted + 2, "tree",
              "routes that keep two routes open through all " + std::to_string(kEvolutionSteps) +
                  " evolution steps (for example two routes of three steps), got " + std::to_string(t.tree.size()) +
                  " route(s)");
}

}  // namespace game
