/*
 * Reads and writes the word's sorting order through the sorting group that FindOrder keeps for
 * SetOrder; without a group, SetOrder does nothing.
 */
#include "typing/WordoutEffect.h"

#include "engine/core/GameObject.h"

namespace game {

std::optional<int> WordoutEffect::FindOrder() {
    sortingGroup = GetComponent<eng::SortingGroup>();
    if (!sortingGroup) return std::nullopt;
    return sortingGroup->sortingOrder;
}

void WordoutEffect::SetOrder(int order) {
    if (sortingGroup) sortingGroup->sortingOrder = order;
}

}  // namespace game
