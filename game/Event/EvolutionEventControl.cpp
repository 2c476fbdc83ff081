#include "Event/EvolutionEventControl.h"

#include "engine/core/Log.h"

namespace game {

void EvolutionEventControl::EventStart(std::shared_ptr<EvolutionTree> tree) {
    evolutionTree = std::move(tree);
    eng::Log("EvolutionEventControl.EventStart");
}

}  // namespace game
