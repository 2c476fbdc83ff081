/*
 * Gives the engine one fixed layer list, and skips the Set call when that list is already in
 * place.
 */
#include "core/GameLayers.h"

#include <string>
#include <vector>

#include "engine/render/SortingLayers.h"

namespace game {

void UseGameSortingLayers() {
    static const std::vector<std::string> kLayers{"Background", "Default", "Enemy", "Effect", "Player", "UI"};
    if (eng::SortingLayers::names() != kLayers) eng::SortingLayers::Set(kLayers);
}

}  // namespace game
