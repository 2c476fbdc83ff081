// The evolution screen: offers evolution steps of one weapon's tree (screen content still to come).
#pragma once

#include <memory>

#include "core/EvolutionTree.h"
#include "engine/core/Component.h"

namespace game {

class EvolutionEventControl : public eng::Component {
public:
    // The tree of the current event.
    std::shared_ptr<EvolutionTree> evolutionTree;

    // Starts the evolution choice for `tree`.
    void EventStart(std::shared_ptr<EvolutionTree> tree);
};

}  // namespace game
