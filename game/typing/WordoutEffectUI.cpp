/*
 * Measures the shown word and reads or writes its sorting order on the assigned canvas; without a
 * canvas, sorting is skipped.
 */
#include "typing/WordoutEffectUI.h"

namespace game {

float WordoutEffectUI::Width() const { return textMesh ? textMesh->preferredWidth() : 0.0f; }

std::optional<int> WordoutEffectUI::FindOrder() {
    if (!canvas) return std::nullopt;
    return canvas->sortingOrder;
}

void WordoutEffectUI::SetOrder(int order) {
    if (canvas) canvas->sortingOrder = order;
}

}  // namespace game
