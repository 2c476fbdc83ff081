// How one weapon kind can evolve (assets/data/evolution_trees/<id>.json): routes of steps, each
// step an evolution card. Which steps are taken is run state kept on the shared tree.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Player/Weapon/WeaponTypes.h"
#include "core/DataCheck.h"
#include "core/EvolutionItem.h"

namespace game {

// One step of a route.
class EvolutionData {
public:
    // Run state: the step has been chosen. Starts false, is never read from or written to the file.
    bool IsAcquired = false;
    std::shared_ptr<EvolutionItem> evoItem;  // the step's card and upgrades

    // Reads the step (its card by id).
    static void Read(eng::DataReader& r, EvolutionData& out);
};

// One route: its steps, first step first; taken steps always form a prefix.
class EvolutionRoute {
public:
    std::vector<EvolutionData> route;

    // The first step not yet taken, or null when the route is exhausted.
    EvolutionData* NextOpenStep();
    // Whether every step of the route has been taken.
    bool IsExhausted() const;
    // Reads the route.
    static void Read(eng::DataReader& r, EvolutionRoute& out);
};

class EvolutionTree {
public:
    static constexpr const char* kFolder = "evolution_trees";
    // Evolution steps a weapon takes in a run (the weapon base's evolutionMax).
    static constexpr int kEvolutionSteps = 3;

    ::game::WeaponType WeaponType = ::game::WeaponType::manaBullet;  // the kind that evolves along this tree
    std::vector<EvolutionRoute> tree;                                 // the routes

    std::string name;  // the asset's id (not read from the file)

    // Opens every step of every route again (a weapon using the tree starts).
    void FlagClear();
    // Number of routes with a step still open.
    int OpenRouteCount() const;

    // Reads the tree and checks its rules.
    static void Read(eng::DataReader& r, EvolutionTree& out);
    // Checks the tree's rules; throws eng::DataError naming the file and field.
    static void Check(const EvolutionTree& t, const DataCheck& c);
};

}  // namespace game
